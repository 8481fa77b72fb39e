/*
 * Encrypts a PDF held in memory with a password, through the C interface of libqpdf.
 * AplicarSenhaPdf gets the function table from Qpdf, which loads the library once and keeps it,
 * then reads, encrypts and writes within a single qpdf handle. Whatever goes wrong, from a library
 * that does not load to a PDF that cannot be read, ends in one Exception with the reason, so the
 * unprotected bytes are not returned in place of the result.
 */
#include "printouts/PdfSenha.h"

#include "platform/Exception.h"
#include "platform/os/BibliotecaTardia.h"

#include <qpdf/qpdf-c.h>

namespace qelt::printouts {

namespace {

// libqpdf's C interface, loaded on the first protected PDF: the library and the dozen it brings
// stay out of the program's start.
struct TQpdf {
    // Declared first, so it is constructed before the constructor body resolves the pointers below
    // and lives as long as they do.
    os::TBibliotecaTardia biblioteca{QStringLiteral("qpdf"), QELT_QPDF_VERSAO};
    qpdf_data (*init)();
    void (*cleanup)(qpdf_data*);
    void (*silence_errors)(qpdf_data);
    void (*set_suppress_warnings)(qpdf_data, QPDF_BOOL);
    QPDF_ERROR_CODE (*read_memory)(qpdf_data, const char*, const char*, unsigned long long, const char*);
    QPDF_ERROR_CODE (*init_write_memory)(qpdf_data);
    void (*set_r6_encryption_parameters2)(qpdf_data, const char*, const char*, QPDF_BOOL, QPDF_BOOL,
                                          QPDF_BOOL, QPDF_BOOL, QPDF_BOOL, QPDF_BOOL, qpdf_r3_print_e,
                                          QPDF_BOOL);
    QPDF_ERROR_CODE (*write)(qpdf_data);
    size_t (*get_buffer_length)(qpdf_data);
    const unsigned char* (*get_buffer)(qpdf_data);
    QPDF_BOOL (*has_error)(qpdf_data);
    qpdf_error (*get_error)(qpdf_data);
    const char* (*get_error_full_text)(qpdf_data, qpdf_error);
    // Symbols are looked up by name, which carries no types: each pointer declared above has to
    // match its function in qpdf-c.h.
    TQpdf() {
        biblioteca.Resolve(init, "qpdf_init");
        biblioteca.Resolve(cleanup, "qpdf_cleanup");
        biblioteca.Resolve(silence_errors, "qpdf_silence_errors");
        biblioteca.Resolve(set_suppress_warnings, "qpdf_set_suppress_warnings");
        biblioteca.Resolve(read_memory, "qpdf_read_memory");
        biblioteca.Resolve(init_write_memory, "qpdf_init_write_memory");
        biblioteca.Resolve(set_r6_encryption_parameters2, "qpdf_set_r6_encryption_parameters2");
        biblioteca.Resolve(write, "qpdf_write");
        biblioteca.Resolve(get_buffer_length, "qpdf_get_buffer_length");
        biblioteca.Resolve(get_buffer, "qpdf_get_buffer");
        biblioteca.Resolve(has_error, "qpdf_has_error");
        biblioteca.Resolve(get_error, "qpdf_get_error");
        biblioteca.Resolve(get_error_full_text, "qpdf_get_error_full_text");
    }
};

const TQpdf& Qpdf() {
    // Built on the first call, and by one thread only. If the constructor throws, the static stays
    // unset and the next call tries again.
    static const TQpdf q;
    return q;
}

} // namespace

QByteArray AplicarSenhaPdf(const QByteArray& pdf, const QString& senha) {
    QString motivo;
    try {
        const TQpdf& q = Qpdf();
        qpdf_data d = q.init();
        // Frees the handle on every way out, exceptions included. On success the returned
        // QByteArray has already copied the buffer, which belongs to the handle, before this
        // destructor runs.
        struct TLibera {
            const TQpdf& q;
            qpdf_data& d;
            ~TLibera() { q.cleanup(&d); }
        } libera{q, d};
        q.silence_errors(d);
        // Needs a name of its own: the pointers passed to the encryption call must stay valid
        // while it runs.
        const QByteArray s = senha.toUtf8();
        // The return code is a set of bits, so masking with QPDF_ERRORS lets a PDF that only
        // raised warnings go on. Writing is initialised only after a good read, and encryption is
        // set after that.
        if (!(q.read_memory(d, "boleto.pdf", pdf.constData(), static_cast<unsigned long long>(pdf.size()),
                            nullptr) &
              QPDF_ERRORS) &&
            !(q.init_write_memory(d) & QPDF_ERRORS)) {
            // The same password serves as user and owner password, and all permissions are
            // granted: it guards opening the file, not what is done with it afterwards.
            q.set_r6_encryption_parameters2(d, s.constData(), s.constData(), QPDF_TRUE, QPDF_TRUE, QPDF_TRUE,
                                            QPDF_TRUE, QPDF_TRUE, QPDF_TRUE, qpdf_r3p_full, QPDF_TRUE);
            // The encryption call returns nothing, so its failure shows only through has_error.
            if (!q.has_error(d) && !(q.write(d) & QPDF_ERRORS))
                return QByteArray(reinterpret_cast<const char*>(q.get_buffer(d)),
                                  static_cast<qsizetype>(q.get_buffer_length(d)));
        }
        const qpdf_error e = q.get_error(d);
        motivo = e ? QString::fromUtf8(q.get_error_full_text(d, e)) : QStringLiteral("erro desconhecido");
    } catch (const Exception& e) {
        motivo = e.Message();
    } catch (const std::exception& e) {
        motivo = QString::fromUtf8(e.what());
    }
    // Thrown outside the try block, so the handlers above do not catch it and wrap the message
    // twice.
    throw Exception(QStringLiteral("Não foi possível proteger o PDF com senha: %1").arg(motivo));
}

} // namespace qelt::printouts
