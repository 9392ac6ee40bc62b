#include "gui/shell/help_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolBar>
#include <QVBoxLayout>

namespace arbex::gui {

namespace {

// Pictures wider than this (px) are shown narrower, keeping their shape, so
// that a page reads without scrolling sideways.
constexpr int kWidestPicture = 720;

QSize pictureSize(const QVariant& resource) {
    switch (resource.typeId()) {
    case QMetaType::QImage: return resource.value<QImage>().size();
    case QMetaType::QPixmap: return resource.value<QPixmap>().size();
    default: return QImage::fromData(resource.toByteArray()).size();
    }
}

void fitPictures(QTextDocument& page) {
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            if (!picture.isValid() || picture.hasProperty(QTextFormat::ImageWidth)) continue;
            const QSize size = pictureSize(page.resource(QTextDocument::ImageResource, QUrl(picture.name())));
            if (size.width() <= kWidestPicture) continue;
            picture.setWidth(kWidestPicture);
            picture.setHeight(static_cast<double>(size.height()) * kWidestPicture / size.width());
            QTextCursor cursor(&page);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }
}

}  // namespace

HelpWindow::HelpWindow(const QString& manualFolder, QWidget* parent)
    : QMainWindow(parent), contents_(manualFolder) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("ARBEX Help"));
    chapterList_ = new QListWidget;
    chapterList_->setObjectName(QStringLiteral("chapterList"));
    for (const HelpChapter& chapter : contents_.chapters()) chapterList_->addItem(chapter.title);
    browser_ = new QTextBrowser;
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(true);

    auto* page = new QWidget;
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(browser_);
    pageLayout->addWidget(buildFindBar());
    auto* splitter = new QSplitter;
    splitter->addWidget(chapterList_);
    splitter->addWidget(page);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 820});
    setCentralWidget(splitter);
    buildToolBar();
    resize(1060, 760);

    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::pageChanged);
    connect(chapterList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != contents_.indexOf(browser_->source()))
            browser_->setSource(contents_.chapterUrl(row));
    });
    browser_->setSource(contents_.chapterUrl(0));
}

void HelpWindow::buildToolBar() {
    QToolBar* bar = addToolBar(QStringLiteral("Navigation"));
    bar->setObjectName(QStringLiteral("helpNavigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"),
                                   browser_, &QTextBrowser::backward);
    back->setObjectName(QStringLiteral("helpBack"));
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    QAction* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                      QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
    forward->setObjectName(QStringLiteral("helpForward"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    QAction* home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Contents"),
                                   this, [this] { browser_->setSource(contents_.chapterUrl(0)); });
    home->setObjectName(QStringLiteral("helpContents"));
}

QWidget* HelpWindow::buildFindBar() {
    auto* bar = new QWidget;
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new QLabel(QStringLiteral("Find:")));
    findEdit_ = new QLineEdit;
    findEdit_->setObjectName(QStringLiteral("findEdit"));
    findEdit_->setClearButtonEnabled(true);
    layout->addWidget(findEdit_, 1);
    auto* previous = new QPushButton(QStringLiteral("Previous"));
    previous->setObjectName(QStringLiteral("findPrevious"));
    auto* next = new QPushButton(QStringLiteral("Next"));
    next->setObjectName(QStringLiteral("findNext"));
    layout->addWidget(previous);
    layout->addWidget(next);
    findStatus_ = new QLabel;
    findStatus_->setObjectName(QStringLiteral("findStatus"));
    layout->addWidget(findStatus_);

    auto findNext = [this] { find(findEdit_->text()); };
    auto findPrevious = [this] { find(findEdit_->text(), true); };
    connect(findEdit_, &QLineEdit::returnPressed, this, findNext);
    connect(findEdit_, &QLineEdit::textChanged, findStatus_, &QLabel::clear);
    connect(next, &QPushButton::clicked, this, findNext);
    connect(previous, &QPushButton::clicked, this, findPrevious);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        findEdit_->setFocus();
        findEdit_->selectAll();
    });
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this, findNext);
    connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this, findPrevious);
    return bar;
}

void HelpWindow::pageChanged(const QUrl& page) {
    fitPictures(*browser_->document());
    const int chapter = contents_.indexOf(page);
    const QSignalBlocker quiet(chapterList_);
    chapterList_->setCurrentRow(chapter);
}

void HelpWindow::showTopic(const QString& topic) {
    browser_->setSource(contents_.topicUrl(topic));
    present();
}

bool HelpWindow::find(const QString& text, bool backward) {
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (browser_->find(text, flags)) return true;
    const int count = static_cast<int>(contents_.chapters().size());
    const int current = std::max(contents_.indexOf(browser_->source()), 0);
    // The last one looked at is the page itself, from its other end.
    for (int step = 1; step <= count; ++step) {
        const int chapter = ((backward ? current - step : current + step) % count + count) % count;
        if (findInChapter(chapter, text, backward)) return true;
    }
    findStatus_->setText(QStringLiteral("Not found"));
    return false;
}

bool HelpWindow::findInChapter(int chapter, const QString& text, bool backward) {
    if (!contents_.plainText(chapter).contains(text, Qt::CaseInsensitive)) return false;
    if (chapter != contents_.indexOf(browser_->source())) browser_->setSource(contents_.chapterUrl(chapter));
    browser_->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
    return browser_->find(text, backward ? QTextDocument::FindBackward : QTextDocument::FindFlags());
}

// A dialog waiting for its answer blocks every window but itself and its
// own windows. While one waits, the help is one of the dialog's windows (a
// window of its own, neither modal nor inside the dialog), so that the page
// and the dialog both take the mouse and the keys; when the dialog closes,
// the help is a window of the program's again, where it was.
void HelpWindow::present() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == this || (modal != nullptr && isAncestorOf(modal))) modal = nullptr;
    if (modal != nullptr && modal != parentWidget()) lendTo(modal);
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWindow::lendTo(QWidget* dialog) {
    if (QWidget* borrower = parentWidget()) borrower->removeEventFilter(this);
    const bool shown = isVisible();
    const QRect frame = geometry();
    setParent(dialog, Qt::Window);
    if (shown) setGeometry(frame);
    if (dialog != nullptr) dialog->installEventFilter(this);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The dialog hides before it is deleted, and would take its windows with it.
    if (watched == parentWidget() && event->type() == QEvent::Hide) {
        const bool shown = isVisible();
        const Qt::WindowStates state = windowState();
        lendTo(nullptr);
        if (shown) {
            // Shown again where it was, leaving the keys to the window the dialog returns them to.
            setWindowState(state);
            setAttribute(Qt::WA_ShowWithoutActivating, true);
            show();
            setAttribute(Qt::WA_ShowWithoutActivating, false);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace arbex::gui
