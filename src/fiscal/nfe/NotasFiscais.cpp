#include "fiscal/nfe/NotasFiscais.h"

#include "fiscal/core/xml/ErroXml.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/XmlBemFormado.h"
#include "fiscal/core/xml/XmlNode.h"
#include "fiscal/nfe/EsquemaNFeDeFora.h"
#include "fiscal/nfe/VizeNFe.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace qelt::fiscal::nfe {

namespace {

const QString kDeclaracaoLista = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");

// End (after the closing tag) of the first document of the text: a processed note when
// one opens before the first plain note closes, else the plain note; -1 when none.
qsizetype FimDoDocumento(const QString& texto) {
    static const QString fechaNFe = QStringLiteral("</NFe>");
    const qsizetype fimNFe = texto.indexOf(fechaNFe);
    if (fimNFe < 0) return -1;
    for (const char* envelope : {"nfeProc", "procNFe"}) {
        const qsizetype abre = texto.indexOf(u'<' + QLatin1String(envelope));
        if (abre < 0 || abre > fimNFe) continue;
        const QString fecha = QLatin1String("</") + QLatin1String(envelope) + u'>';
        const qsizetype f = texto.indexOf(fecha, fimNFe);
        if (f >= 0) return f + fecha.size();
    }
    return fimNFe + fechaNFe.size();
}

// Where the document that ends at fim begins: its processed envelope or the plain note, past
// what a lot (enviNFe, its idLote and indSinc) holds before it.
qsizetype InicioDoDocumento(const QString& texto, qsizetype fim) {
    qsizetype inicio = -1;
    static const QRegularExpression abertura(QStringLiteral("<(?:nfeProc|procNFe|NFe)[\\s>]"));
    const QRegularExpressionMatch m = abertura.match(QStringView(texto).left(fim));
    if (m.hasMatch()) inicio = m.capturedStart();
    return inicio;
}

// A lot (enviNFe) holds its idLote, indSinc and notes, nothing else: a note wrapped in
// another element would be sent as part of a lot it is not part of. `antes` is what comes
// before the piece at hand, `primeira` tells the piece is the lot's first.
void ConferirLote(const QString& antes, bool primeira) {
    static const QRegularExpression cabecalho(QStringLiteral(
        "^<enviNFe(?:\\s[^>]*)?>\\s*<idLote>[^<]*</idLote>\\s*(?:<indSinc>[^<]*</indSinc>\\s*)?$"));
    const QString texto = antes.trimmed();
    if (primeira ? cabecalho.match(texto).hasMatch() : texto.isEmpty()) return;
    throw EVizeNFeException(
        QStringLiteral("Lote enviNFe com conteúdo fora de <NFe>: \"%1\"").arg(texto.right(60)));
}

} // namespace

NotaFiscal& TNotasFiscais::Add() {
    notas_.push_back(std::make_unique<NotaFiscal>(*this));
    return *notas_.back();
}

NotaFiscal& TNotasFiscais::Insert(int Index) {
    const int i = std::clamp(Index, 0, Count());
    return **notas_.insert(notas_.begin() + i, std::make_unique<NotaFiscal>(*this));
}

NotaFiscal& TNotasFiscais::Items(int i) const {
    if (i < 0 || i >= Count())
        throw EVizeNFeException(QStringLiteral("Índice da lista fora dos limites (%1)").arg(i));
    return *notas_[std::size_t(i)];
}

void TNotasFiscais::GerarNFe() {
    for (auto& n : notas_)
        n->GerarXML();
}

void TNotasFiscais::Assinar() {
    for (auto& n : notas_)
        n->Assinar();
}

void TNotasFiscais::Validar() {
    for (auto& n : notas_)
        n->Validar();
}

bool TNotasFiscais::VerificarAssinatura(QString& Erros) {
    Erros.clear();
    if (notas_.empty()) {
        Erros = QStringLiteral("Nenhuma ") + owner_.GetNomeModeloDFe() + QStringLiteral(" carregada");
        return false;
    }
    bool todas = true;
    for (auto& n : notas_) {
        if (n->VerificarAssinatura()) continue;
        todas = false;
        Erros += n->ErroValidacao() + QStringLiteral("\r\n");
    }
    return todas;
}

bool TNotasFiscais::ValidarRegrasdeNegocios(QString& Erros) {
    Erros.clear();
    bool todas = true;
    for (auto& n : notas_) {
        if (n->ValidarRegrasdeNegocios()) continue;
        todas = false;
        if (!Erros.contains(n->ErroRegrasdeNegocios()))
            Erros += n->ErroRegrasdeNegocios() + QStringLiteral("\r\n");
    }
    return todas;
}

bool TNotasFiscais::LoadFromString(QString AXMLString, bool AGerarNFe) {
    if (!AXMLString.trimmed().isEmpty() && AXMLString.startsWith(QChar(0xFEFF))) AXMLString.remove(0, 1);
    if (AXMLString.startsWith(QLatin1String("\xEF\xBB\xBF"))) AXMLString.remove(0, 3);
    // The text is decoded already: a declared encoding no longer describes it.
    const QString inicio = AXMLString.left(80).toLower();
    const qsizetype enc = inicio.indexOf(QLatin1String("encoding"));
    const qsizetype fimDecl = AXMLString.indexOf(QLatin1String("?>"));
    if (inicio.trimmed().startsWith(QLatin1String("<?xml")) && enc >= 0 && fimDecl > enc)
        AXMLString = AXMLString.mid(fimDecl + 2);
    // A file is taken whole or not at all.
    const std::size_t antes = notas_.size();
    try {
        // A lot or a single document is checked whole, so that a lost end tag anywhere refuses
        // it; notes written one after the other are no one document and are checked each.
        if (FimDoDocumento(AXMLString) >= 0)
            if (const QString erro = ErroXmlBemFormado(AXMLString);
                !erro.isNull() && !erro.contains(TextoConteudoAposFim()))
                throw EVizeXmlException(erro);
        const bool lote = AXMLString.trimmed().startsWith(QLatin1String("<enviNFe"));
        QSet<QString> chaves;
        QString resto = AXMLString;
        for (qsizetype fim = FimDoDocumento(resto); fim >= 0; fim = FimDoDocumento(resto)) {
            const qsizetype inicio = std::max<qsizetype>(0, InicioDoDocumento(resto, fim));
            if (lote) ConferirLote(resto.left(inicio), chaves.isEmpty());
            const QString peca = resto.mid(inicio, fim - inicio);
            resto = resto.mid(fim).trimmed();
            NotaFiscal& n = Add();
            n.LerXML(peca);
            // the same note twice in a lot would be sent twice; a file of documents one after
            // the other may hold a note and then its processed form
            const QString chave = n.NFe().infNFe.ID;
            if (lote && chaves.contains(chave))
                throw EVizeNFeException(
                    QStringLiteral("Lote enviNFe com a NF-e de chave %1 duas vezes")
                        .arg(chave.startsWith(QLatin1String("NFe")) ? chave.mid(3) : chave));
            chaves.insert(chave);
            if (AGerarNFe) n.GerarXML();
        }
        if (lote && !chaves.isEmpty() && resto != QLatin1String("</enviNFe>"))
            throw EVizeNFeException(
                QStringLiteral("Lote enviNFe com conteúdo fora de <NFe>: \"%1\"").arg(resto.left(60)));
    } catch (...) {
        notas_.resize(antes);
        throw;
    }
    return Count() > 0;
}

bool TNotasFiscais::LoadFromStringDeFora(const QString& AXMLString, const QString& nome) {
    ConferirEsquemaNFeDeFora(owner_, AXMLString, nome);
    return LoadFromString(AXMLString);
}

bool TNotasFiscais::LoadFromFile(const QString& CaminhoArquivo, bool AGerarNFe) {
    return CarregarArquivo(CaminhoArquivo, AGerarNFe, false);
}

bool TNotasFiscais::LoadFromFileDeFora(const QString& CaminhoArquivo) {
    return CarregarArquivo(CaminhoArquivo, false, true);
}

bool TNotasFiscais::CarregarArquivo(const QString& CaminhoArquivo, bool AGerarNFe, bool deFora) {
    if (!QFile::exists(CaminhoArquivo))
        throw EVizeNFeException(QStringLiteral("Arquivo não encontrado: ") + CaminhoArquivo);
    QString texto;
    try {
        texto = DecodificarXml(LerArquivoXml(CaminhoArquivo));
    } catch (const EVizeNFeException&) {
        throw;
    } catch (const Exception& e) { // too large, or an encoding this build cannot read
        throw EVizeNFeException(e.Message().contains(CaminhoArquivo)
                                    ? e.Message()
                                    : QStringLiteral("Arquivo %1: %2").arg(CaminhoArquivo, e.Message()));
    }
    if (!texto.contains(QLatin1String("<?xml"))) texto = kDeclaracaoLista + texto;
    const int antes = Count();
    bool ok = false;
    try {
        if (deFora) ConferirEsquemaNFeDeFora(owner_, texto, QStringLiteral("Arquivo %1").arg(CaminhoArquivo));
        ok = LoadFromString(texto, AGerarNFe);
    } catch (const EVizeXmlException& e) { // a malformed file: named with its line and reason
        throw EVizeXmlException(QStringLiteral("Arquivo %1: %2").arg(CaminhoArquivo, e.Message()));
    }
    if (ok)
        for (int i = antes; i < Count(); ++i)
            Items(i).NomeArq = CaminhoArquivo;
    return ok;
}

bool TNotasFiscais::LoadFromStream(QIODevice& Stream, bool AGerarNFe) {
    if (!Stream.isSequential()) Stream.seek(0);
    return LoadFromString(DecodificarXml(LerDispositivoXml(Stream, QStringLiteral("recebido"))), AGerarNFe);
}

bool TNotasFiscais::GravarXML(const QString& APathNomeArquivo) {
    const QFileInfo info(APathNomeArquivo);
    const QString nome = APathNomeArquivo.isEmpty() ? QString() : info.fileName();
    const QString pasta =
        APathNomeArquivo.isEmpty() || !APathNomeArquivo.contains(u'/') ? QString() : info.path();
    for (auto& n : notas_)
        if (!n->GravarXML(nome, pasta)) return false;
    return true;
}

TVizeDFeDANFeReport& TNotasFiscais::DANFE() const {
    if (!owner_.DANFE()) throw EVizeNFeException(QStringLiteral("Componente DANFE não associado."));
    return *owner_.DANFE();
}

void TNotasFiscais::Imprimir() {
    DANFE().ImprimirDANFE();
}
void TNotasFiscais::ImprimirCancelado() {
    DANFE().ImprimirDANFECancelado();
}
void TNotasFiscais::ImprimirResumido() {
    DANFE().ImprimirDANFEResumido();
}
void TNotasFiscais::ImprimirPDF() {
    DANFE().ImprimirDANFEPDF();
}
void TNotasFiscais::ImprimirPDF(QIODevice& Stream) {
    DANFE().ImprimirDANFEPDF(Stream);
}
void TNotasFiscais::ImprimirResumidoPDF() {
    DANFE().ImprimirDANFEResumidoPDF();
}
void TNotasFiscais::ImprimirResumidoPDF(QIODevice& Stream) {
    DANFE().ImprimirDANFEResumidoPDF(Stream);
}

} // namespace qelt::fiscal::nfe
