// libsndfile 1.2.0 (Debian 12) leaks the Vorbis info block when it refuses a
// broken Ogg file (vorbis_info_init in its open path, freed on no error
// path). The tests feed it such files on purpose; this keeps the leak
// checker of the sanitizer build to our own code. Unused in other builds.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }
