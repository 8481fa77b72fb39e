#include "platform/os/Zip.h"

#include "platform/os/BibliotecaTardia.h"

namespace qelt::os {

namespace {

struct TZipCarregada {
    TBibliotecaTardia biblioteca{QStringLiteral("zip"), QELT_ZIP_VERSAO};
    TZip f{};
    TZipCarregada() {
        biblioteca.Resolve(f.open, "zip_open");
        biblioteca.Resolve(f.close, "zip_close");
        biblioteca.Resolve(f.discard, "zip_discard");
        biblioteca.Resolve(f.strerror, "zip_strerror");
        biblioteca.Resolve(f.file_add, "zip_file_add");
        biblioteca.Resolve(f.source_buffer, "zip_source_buffer");
        biblioteca.Resolve(f.source_file, "zip_source_file");
        biblioteca.Resolve(f.source_free, "zip_source_free");
        biblioteca.Resolve(f.source_function, "zip_source_function");
        biblioteca.Resolve(f.set_file_compression, "zip_set_file_compression");
        biblioteca.Resolve(f.file_set_encryption, "zip_file_set_encryption");
        biblioteca.Resolve(f.get_num_entries, "zip_get_num_entries");
        biblioteca.Resolve(f.get_name, "zip_get_name");
        biblioteca.Resolve(f.file_get_external_attributes, "zip_file_get_external_attributes");
        biblioteca.Resolve(f.file_set_external_attributes, "zip_file_set_external_attributes");
        biblioteca.Resolve(f.stat, "zip_stat");
        biblioteca.Resolve(f.stat_index, "zip_stat_index");
        biblioteca.Resolve(f.fopen, "zip_fopen");
        biblioteca.Resolve(f.fopen_index, "zip_fopen_index");
        biblioteca.Resolve(f.fread, "zip_fread");
        biblioteca.Resolve(f.fclose, "zip_fclose");
        biblioteca.Resolve(f.error_init_with_code, "zip_error_init_with_code");
        biblioteca.Resolve(f.error_strerror, "zip_error_strerror");
        biblioteca.Resolve(f.error_fini, "zip_error_fini");
        biblioteca.Resolve(f.register_progress_callback_with_state,
                           "zip_register_progress_callback_with_state");
        biblioteca.Resolve(f.register_cancel_callback_with_state, "zip_register_cancel_callback_with_state");
    }
};

} // namespace

const TZip& Zip() {
    static const TZipCarregada carregada; // thread-safe, once; a failed load is tried again next time
    return carregada.f;
}

} // namespace qelt::os
