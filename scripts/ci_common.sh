# Sourced by scripts/ci_*.sh: each check runs from the repository's root,
# says first what it checks and last whether it passed and how long it took.
#
#   source "$(dirname "$0")/ci_common.sh" "<name>" "<what it checks>"
ci_name=$1
cd "$(dirname "${BASH_SOURCE[0]}")/.."
ci_started=$SECONDS
echo "=== $ci_name: $2"
ci_close() {
    local status=$?
    if [ "$status" -eq 0 ]; then
        echo "=== $ci_name: passed in $((SECONDS - ci_started)) s"
    else
        echo "=== $ci_name: FAILED (exit $status) after $((SECONDS - ci_started)) s"
    fi
}
trap ci_close EXIT
