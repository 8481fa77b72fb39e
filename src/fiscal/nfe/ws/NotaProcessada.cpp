/*
 * Finds a note by its key, joins a signed note and its protocol into one document, and saves
 * processed notes; the functions share no state and work on what the caller passes.
 */
#include "fiscal/nfe/ws/NotaProcessada.h"

#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/xml/ProcNFeW.h"

#include <QFileInfo>

namespace qelt::fiscal::nfe {

NotaFiscal* NotaDaChave(TNotasFiscais& lista, const QString& chave) {
    const QString digitos = SomenteDigitos(chave);
    for (int i = 0; i < lista.Count(); ++i)
        if (lista[i].NumID() == digitos) return &lista[i];
    return nullptr;
}

QString SemDeclaracaoXml(const QString& xml) {
    const qsizetype ini = xml.indexOf(QLatin1String("<?xml"));
    if (ini < 0) return xml;
    const qsizetype fim = xml.indexOf(QLatin1String("?>"), ini);
    // Text before the declaration is kept, and an unclosed declaration leaves the whole text
    // unchanged.
    return fim < 0 ? xml : xml.left(ini) + xml.mid(fim + 2);
}

QString GerarNFeProc(const QString& xmlNFe, const QString& xmlProt, const QString& versao) {
    TProcNFe proc;
    // The note becomes an inner element here, and XML allows a declaration only at the very start
    // of a document.
    proc.XML_NFe = SemDeclaracaoXml(xmlNFe);
    proc.XML_prot = xmlProt;
    proc.Versao = versao;
    TProcNFeW w(proc);
    if (!w.GerarXML()) return {};
    return w.Gerador.ArquivoFormatoXML;
}

void GravarNotaProcessada(TVizeNFe& comp, NotaFiscal& nota) {
    const TArquivosConfNFe& a = comp.Configuracoes().Arquivos();
    if (!a.Salvar) return;
    if (a.SalvarApenasNFeProcessadas && !nota.Processada()) return;
    const QString padrao = nota.CalcularNomeArquivoCompleto();
    bool mesmo = false;
    if (!nota.NomeArq.isEmpty() && QFileInfo::exists(nota.NomeArq)) {
        comp.GravarCopia(nota.NomeArq, nota.XMLOriginal(), QString(), true);
        // Absolute paths are compared so that a relative and a full spelling of one file match and
        // it is not written twice.
        mesmo = QFileInfo(nota.NomeArq).absoluteFilePath() == QFileInfo(padrao).absoluteFilePath();
    }
    if (!mesmo) comp.GravarCopia([&nota] { nota.GravarXML(); });
}

} // namespace qelt::fiscal::nfe
