#pragma once
// libzip's functions, looked up on the first zip file read or written rather than linked: a start
// that never packs a backup, an update or a spreadsheet does not load it and what it brings along.
#include <zip.h>

namespace qelt::os {

struct TZip {
    decltype(&zip_open) open;
    decltype(&zip_close) close;
    decltype(&zip_discard) discard;
    decltype(&zip_strerror) strerror;
    decltype(&zip_file_add) file_add;
    decltype(&zip_source_buffer) source_buffer;
    decltype(&zip_source_file) source_file;
    decltype(&zip_source_free) source_free;
    decltype(&zip_source_function) source_function;
    decltype(&zip_set_file_compression) set_file_compression;
    decltype(&zip_file_set_encryption) file_set_encryption;
    decltype(&zip_get_num_entries) get_num_entries;
    decltype(&zip_get_name) get_name;
    decltype(&zip_file_get_external_attributes) file_get_external_attributes;
    decltype(&zip_file_set_external_attributes) file_set_external_attributes;
    decltype(&zip_stat) stat;
    decltype(&zip_stat_index) stat_index;
    decltype(&zip_fopen) fopen;
    decltype(&zip_fopen_index) fopen_index;
    decltype(&zip_fread) fread;
    decltype(&zip_fclose) fclose;
    decltype(&zip_error_init_with_code) error_init_with_code;
    decltype(&zip_error_strerror) error_strerror;
    decltype(&zip_error_fini) error_fini;
    decltype(&zip_register_progress_callback_with_state) register_progress_callback_with_state;
    decltype(&zip_register_cancel_callback_with_state) register_cancel_callback_with_state;
};

// Loaded once; throws Exception when the library cannot be loaded.
const TZip& Zip();

} // namespace qelt::os
