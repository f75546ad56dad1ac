// Linked into every test program of the sanitized build, so that a program run by hand checks as
// CTest runs it: the leak check knows the leaks of the libraries below us (lsan.supp) and every
// report comes with its stack.
extern "C" {

const char* __lsan_default_options() {
    return "suppressions=" LEXO_LSAN_SUPPRESSIONS ":print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

} // extern "C"
