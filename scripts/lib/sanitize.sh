# shellcheck shell=bash
# Sourced by the sanitizer scripts: where reports go and how the sanitizers behave.
# Usage: source scripts/lib/sanitize.sh REPORT_DIR
# Reports are written as files into REPORT_DIR (also from the game processes the end-to-end
# tests start, whose own output a test may not show); sanitizerReportsCheck fails when any exist.
# Every report ends the process with status 86, which no part of the game uses.

sanitizerReports="$(realpath -m "$1")"
rm -rf "$sanitizerReports"
mkdir -p "$sanitizerReports"
sanitizerSuppressions="$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../tools/sanitize/lsan.supp")"

export ASAN_OPTIONS="log_path=$sanitizerReports/report:exitcode=86:detect_leaks=1:strict_string_checks=1:check_initialization_order=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="log_path=$sanitizerReports/report:exitcode=86:halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$sanitizerSuppressions:print_suppressions=0"

# Prints every report and fails when there is one.
sanitizerReportsCheck() {
    local reports=("$sanitizerReports"/*)
    [ -e "${reports[0]}" ] || return 0
    for report in "${reports[@]}"; do
        echo "==== $report"
        cat "$report"
    done
    echo "Sanitizer reports: ${#reports[@]}" >&2
    return 1
}
