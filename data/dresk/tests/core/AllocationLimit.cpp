// Under the address sanitizer, a table whose counts were believed before its cells were found would ask for gigabytes
// at once, and a reservation is never touched, so only a limit makes it a finding.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options()
{
    return "max_allocation_size_mb=256";
}
