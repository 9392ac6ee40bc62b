#include "core/text/printf_string.h"

#include <climits>
#include <cstdarg>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "core/text/printf_fields.h"

namespace arbex {

namespace {

enum class ArgumentSize { Int, Long, LongLong, Size };

[[noreturn]] void refuseFormat(const char* format, const char* at) {
    throw std::logic_error("printfString cannot write the conversion at character " +
                           std::to_string(at - format + 1) + " of: " + format);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int readCount(const char*& at) {
    int count = 0;
    while (isDigit(*at) && count < 100000000) count = count * 10 + (*at++ - '0');
    return count;
}

// Walks a format, taking each argument as its conversion says. The va_list
// lives in the caller; this keeps a pointer to it so that every va_arg
// advances the same list.
class FormatWriter {
public:
    FormatWriter(const char* format, va_list* arguments) : format_(format), arguments_(arguments) {}

    std::string write() {
        std::string out;
        out.reserve(std::strlen(format_) + 16);
        const char* at = format_;
        while (*at != '\0') {
            const char* percent = std::strchr(at, '%');
            if (percent == nullptr) {
                out += at;
                break;
            }
            out.append(at, static_cast<std::size_t>(percent - at));
            at = writeConversion(out, percent);
        }
        return out;
    }

private:
    // Writes the conversion that starts at the '%' and returns what follows it.
    const char* writeConversion(std::string& out, const char* percent) {
        const char* at = percent + 1;
        if (*at == '%') {
            out += '%';
            return at + 1;
        }
        PrintfSpec spec;
        readFlags(spec, at);
        readWidth(spec, at);
        readPrecision(spec, at);
        const ArgumentSize size = readSize(at);
        spec.conversion = *at;
        switch (spec.conversion) {
        case 'd':
        case 'i': writeSigned(out, spec, size); break;
        case 'u': writeUnsigned(out, spec, size); break;
        case 'f':
        case 'F':
        case 'e':
        case 'E':
        case 'g':
        case 'G':
            if (size != ArgumentSize::Int && size != ArgumentSize::Long) refuseFormat(format_, percent);
            appendFloatField(out, spec, va_arg(*arguments_, double));
            break;
        case 'c':
            if (size != ArgumentSize::Int) refuseFormat(format_, percent);
            writeCharacter(out, spec);
            break;
        case 's':
            if (size != ArgumentSize::Int) refuseFormat(format_, percent);
            writeString(out, spec);
            break;
        default: refuseFormat(format_, percent);
        }
        return at + 1;
    }

    static void readFlags(PrintfSpec& spec, const char*& at) {
        for (;; ++at) {
            switch (*at) {
            case '-': spec.leftAligned = true; break;
            case '0': spec.zeroPadded = true; break;
            case '+': spec.plusSign = true; break;
            case ' ': spec.blankSign = true; break;
            default: return;
            }
        }
    }

    // A '*' width takes an int; a negative one means '-' and its magnitude.
    void readWidth(PrintfSpec& spec, const char*& at) {
        if (*at != '*') {
            spec.width = readCount(at);
            return;
        }
        ++at;
        const int width = va_arg(*arguments_, int);
        if (width < 0) spec.leftAligned = true;
        spec.width = width >= 0 ? width : width == INT_MIN ? INT_MAX : -width;
    }

    // A '.' alone is precision 0; a negative '*' precision is none.
    void readPrecision(PrintfSpec& spec, const char*& at) {
        if (*at != '.') return;
        ++at;
        if (*at != '*') {
            spec.precision = readCount(at);
            return;
        }
        ++at;
        const int precision = va_arg(*arguments_, int);
        spec.precision = precision < 0 ? -1 : precision;
    }

    static ArgumentSize readSize(const char*& at) {
        if (*at == 'z') {
            ++at;
            return ArgumentSize::Size;
        }
        if (*at != 'l') return ArgumentSize::Int;
        ++at;
        if (*at != 'l') return ArgumentSize::Long;
        ++at;
        return ArgumentSize::LongLong;
    }

    void writeSigned(std::string& out, const PrintfSpec& spec, ArgumentSize size) {
        long long value = 0;
        switch (size) {
        case ArgumentSize::Int: value = va_arg(*arguments_, int); break;
        case ArgumentSize::Long: value = va_arg(*arguments_, long); break;
        case ArgumentSize::LongLong: value = va_arg(*arguments_, long long); break;
        case ArgumentSize::Size: value = va_arg(*arguments_, std::make_signed_t<std::size_t>); break;
        }
        // The magnitude in unsigned arithmetic, where LLONG_MIN has one too.
        const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                       : static_cast<unsigned long long>(value);
        appendIntegerField(out, spec, value < 0, magnitude);
    }

    void writeUnsigned(std::string& out, const PrintfSpec& spec, ArgumentSize size) {
        unsigned long long value = 0;
        switch (size) {
        case ArgumentSize::Int: value = va_arg(*arguments_, unsigned); break;
        case ArgumentSize::Long: value = va_arg(*arguments_, unsigned long); break;
        case ArgumentSize::LongLong: value = va_arg(*arguments_, unsigned long long); break;
        case ArgumentSize::Size: value = va_arg(*arguments_, std::size_t); break;
        }
        appendIntegerField(out, spec, false, value);
    }

    void writeCharacter(std::string& out, const PrintfSpec& spec) {
        const char c = static_cast<char>(static_cast<unsigned char>(va_arg(*arguments_, int)));
        appendTextField(out, spec, std::string_view(&c, 1));
    }

    // A precision reads no further than that many bytes (the text need not
    // end in a NUL then); a null pointer writes "(null)" as the C library does,
    // or nothing when the precision is too short for it.
    void writeString(std::string& out, const PrintfSpec& spec) {
        const char* text = va_arg(*arguments_, const char*);
        if (text == nullptr) {
            const bool fits = spec.precision < 0 || spec.precision >= 6;
            appendTextField(out, spec, fits ? "(null)" : "");
            return;
        }
        std::size_t length = 0;
        if (spec.precision < 0) {
            length = std::strlen(text);
        } else {
            const void* end = std::memchr(text, '\0', static_cast<std::size_t>(spec.precision));
            length = end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - text)
                                    : static_cast<std::size_t>(spec.precision);
        }
        appendTextField(out, spec, std::string_view(text, length));
    }

    const char* format_;
    va_list* arguments_;
};

}  // namespace

std::string printfString(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text;
    try {
        text = FormatWriter(format, &arguments).write();
    } catch (...) {
        va_end(arguments);
        throw;
    }
    va_end(arguments);
    return text;
}

}  // namespace arbex
