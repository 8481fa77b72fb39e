// The NF-e reader over a note's text, the note list's splitting of a file into notes, and the
// writer over what was read.
#include "FuzzComum.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/xml/NFeR.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "platform/Exception.h"

using namespace qelt::fiscal;
using namespace qelt::fiscal::nfe;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    qelt::fuzz::Aplicacao();
    const QByteArray bytes = qelt::fuzz::Bytes(dados, tamanho);
    QString texto;
    try {
        texto = DecodificarXml(bytes);
    } catch (const qelt::Exception&) {
        // Latin-1 accepts any byte, so an input the decoder refuses still reaches the reader and
        // the list.
        texto = QString::fromLatin1(bytes);
    }
    TNFe nota;
    bool lida = false;
    try {
        TNFeR r(nota);
        // The namespace is cut from a copy only; texto keeps it for LoadFromString further down.
        r.Leitor.Arquivo =
            QString(texto).remove(QStringLiteral(" xmlns=\"http://www.portalfiscal.inf.br/nfe\""));
        lida = r.LerXml();
    } catch (const qelt::Exception&) {
    }
    // A throw leaves lida false, so a half-filled nota never reaches the writer.
    if (lida) {
        try {
            TNFeW w(nota);
            w.GerarXml();
        } catch (const qelt::Exception&) {
        }
    }
    static TVizeNFe comp;
    try {
        comp.NotasFiscais().LoadFromString(texto);
    } catch (const qelt::Exception&) {
    }
    // comp lives across inputs. Clearing outside the try drops the notes even when loading threw
    // midway.
    comp.NotasFiscais().Clear();
    return 0;
}
