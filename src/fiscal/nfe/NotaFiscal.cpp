/*
 * Turns the note model into XML and back, and takes that XML through signing, checking, saving,
 * printing and mailing. GerarComOpcoes copies the current settings into the writer on a run and
 * keeps the result in xmlOriginal_; Assinar generates afresh, then stores the signed text in
 * xmlAssinado_. The schema and signature checks take the signed text when there is one, otherwise
 * the original. LerXML goes the other way and fills the model from a text. Validar, Assinar and
 * LerXML report failure by exception, while VerificarAssinatura and ValidarRegrasdeNegocios return
 * false and leave the reason in the note.
 */
#include "fiscal/nfe/NotaFiscal.h"
#include "fiscal/core/xml/XmlBemFormado.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/certificados/Signature.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/DeclaracaoXml.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/RegrasNegocios.h"
#include "fiscal/nfe/VizeNFe.h"
#include "fiscal/nfe/ini/NFeIniReader.h"
#include "fiscal/nfe/ini/NFeIniWriter.h"
#include "fiscal/nfe/xml/NFeR.h"
#include "fiscal/nfe/xml/NFeW.h"
#include "platform/os/RelogioLoja.h"

#include <QBuffer>
#include <QFileInfo>

namespace qelt::fiscal::nfe {

namespace {

// The process-wide offsets the writer uses, as the settings ask.
void InstalarFusoHorario(const TTimeZoneConf& conf) {
    // The settings are captured by value, since the function stays installed after this call
    // returns. A later change of them takes effect when the next XML run installs it again.
    TNFeW::DefinirFusoHorario([conf](const QString& uf, const QDateTime& dt) {
        switch (conf.ModoDeteccao()) {
        case tzManual:
            return conf.TimeZoneStr();
        case tzPCN:
            return TimeZoneUF(uf, dt);
        case tzSistema:
        default:
            // Rebuilding the value from its bare date and time makes it local time, so the offset
            // is the machine's own on that date, daylight saving included. A 10:00 marked as UTC
            // is taken as 10:00 on this machine.
            return TextoOffset(QDateTime(dt.date(), dt.time()).offsetFromUtc());
        }
    });
}

} // namespace

QString XmlEmFormaUTF8(const QString& xml) {
    return XmlDeclaradoUTF8(xml);
}

// The defaults are copied from the settings once, when the note is created; changing model, layout
// version or environment in the settings later does not alter notes already in the list.
NotaFiscal::NotaFiscal(TNotasFiscais& Collection) : TDocumentoListaDFe(Collection) {
    const TConfiguracoesNFe& c = Configuracoes();
    TNFe& n = *doc_;
    n.Ide.tpNF = tnSaida;
    n.Ide.indPag = ipVista;
    n.Ide.verProc = QStringLiteral("VIZeNFe");
    n.Emit.EnderEmit.xPais = QStringLiteral("BRASIL");
    n.Emit.EnderEmit.cPais = kCodigoPaisBrasil;
    n.Emit.EnderEmit.nro = QStringLiteral("SEM NUMERO");
    n.Dest.EnderDest.xPais = QStringLiteral("BRASIL");
    n.Dest.EnderDest.cPais = kCodigoPaisBrasil;
    n.Ide.modelo = c.Geral().ModeloDFCodigo();
    n.infNFe.Versao = VersaoDFToDbl(c.Geral().VersaoDF());
    n.Ide.tpAmb = c.WebServices().Ambiente;
    n.Ide.tpEmis = c.Geral().FormaEmissao;
    if (TVizeDFeDANFeReport* d = Componente().DANFE()) n.Ide.tpImp = d->TipoDANFE;
}

// Defined here, where the writer, reader and INI types are complete; the header only declares
// their names.
NotaFiscal::~NotaFiscal() = default;

TVizeNFe& TFamiliaNotaFiscal::Dono(const TNotasFiscais& colecao) {
    return colecao.VIZeNFe();
}

bool NotaFiscal::Confirmada() const {
    return TVizeNFe::CstatConfirmada(cStat());
}
bool NotaFiscal::Processada() const {
    return TVizeNFe::CstatProcessado(cStat());
}
bool NotaFiscal::Cancelada() const {
    return TVizeNFe::CstatCancelada(cStat());
}

// Keeps only the digits of the ID, so the "NFe" prefix drops out. The result names the note's file
// and its mail attachment.
QString NotaFiscal::NumID() const {
    return SomenteDigitos(doc_->infNFe.ID);
}

QString NotaFiscal::XMLAssinado() {
    if (xmlAssinado_.isEmpty()) Assinar();
    return xmlAssinado_;
}

QString NotaFiscal::GerarXML() {
    GerarComOpcoes(false);
    return xmlOriginal_;
}

// Both kinds of run replace xmlOriginal_ and the alerts, even when the caller wants only the TXT.
// The time zone and the CSRT pair are set on XML runs only.
void NotaFiscal::GerarComOpcoes(bool txt) {
    const QString idAnterior = doc_->infNFe.ID;
    const TConfiguracoesNFe& c = Configuracoes();
    TGerador& g = writer_->Gerador;
    AjustarGerador(g.Opcoes, c.Geral());
    if (!txt) g.Opcoes.QuebraLinha = c.WebServices().QuebradeLinha;
    writer_->Opcoes.NormatizarMunicipios = c.Arquivos().NormatizarMunicipios;
    writer_->Opcoes.PathArquivoMunicipios = c.Arquivos().PathArquivoMunicipios;
    writer_->Opcoes.CamposFatObrigatorios = c.Geral().CamposFatObrigatorios;
    writer_->Opcoes.ForcarGerarTagRejeicao938 = c.Geral().ForcarGerarTagRejeicao938;
    writer_->Opcoes.ForcarGerarTagRejeicao906 = c.Geral().ForcarGerarTagRejeicao906;
    writer_->Opcoes.GerarTXTSimultaneamente = txt;
    if (!txt) {
        InstalarFusoHorario(c.WebServices().TimeZoneConf);
        writer_->IdCSRT = c.RespTec().IdCSRT;
        writer_->CSRT = c.RespTec().CSRT;
    }

    writer_->GerarXml();
    SetXMLOriginal(g.ArquivoFormatoXML);
    // The run can change the ID. A note that already has a file name then gets a new one from the
    // new ID, in the same folder, so it doesn't keep the name of another key.
    if (!NomeArq.isEmpty() && doc_->infNFe.ID != idAnterior)
        NomeArq = CalcularNomeArquivoCompleto(QString(), QFileInfo(NomeArq).path());
    alertas_ = g.ListaDeAlertas.join(QStringLiteral("\r\n"));
}

void NotaFiscal::Assinar() {
    TVizeNFe& comp = Componente();
    TDFeSSL& ssl = comp.SSL();
    // The certificate is compared with the issuer's CNPJ only when no AntesDeAssinar hook is set.
    if (!ssl.AntesDeAssinar) ssl.ValidarCNPJCertificado(doc_->Emit.CNPJCPF);
    const bool nfce = doc_->Ide.modelo == 65;
    if (nfce) {
        const TGeralConfNFe& g = Configuracoes().Geral();
        const TpcnVersaoQrCode v =
            TVizeNFe::AjustarVersaoQRCode(g.VersaoQRCode, VersaoNumeroToVersaoDF(doc_->infNFe.Versao));
        // QR code version 3 needs no CSC; the earlier ones do. Testing this before generating
        // leaves the note's texts untouched on refusal.
        if (v != veqr300 && (g.CSC().isEmpty() || g.IdCSC().trimmed().isEmpty()))
            throw EVizeNFeException(QStringLiteral("CSC e Id do CSC da NFC-e não informados."));
    }
    // Always generated from the model, so that what is signed reflects its current values and not
    // a text left from an earlier run.
    GerarXML();
    const QByteArray assinado =
        ssl.Assinar(xmlOriginal_.toUtf8(), QStringLiteral("NFe"), QStringLiteral("infNFe"));
    xmlOriginal_ = XmlEmFormaUTF8(QString::fromUtf8(assinado));
    xmlAssinado_ = xmlOriginal_;

    // The signature goes back into the model so that generating again for model 65 can write it
    // out.
    LerAssinatura(doc_->signature);

    // The QR code and lookup address are computed after signing, from a model that already holds
    // the signature. They exist only in the model until the text is generated once more.
    if (nfce) {
        doc_->infNFeSupl.qrCode = comp.GetURLQRCode(*doc_);
        if (doc_->infNFe.Versao >= 4.00)
            doc_->infNFeSupl.urlChave =
                comp.GetURLConsultaNFCe(doc_->Ide.cUF, doc_->Ide.tpAmb, doc_->infNFe.Versao);
        GerarXML(); // the signature covers infNFe only, which stays as signed
    }

    // With NomeArq empty, a path is calculated for this write alone; NomeArq itself stays empty.
    const TArquivosConfNFe& a = Configuracoes().Arquivos();
    // the signed note is the caller's to keep: a copy on disk that fails only warns
    if (a.Salvar && !a.SalvarApenasNFeProcessadas)
        comp.GravarCopia(
            [&] { comp.Gravar(NomeArq.isEmpty() ? CalcularNomeArquivoCompleto() : NomeArq, xmlAssinado_); });
}

QString NotaFiscal::TextoParaConferir() const {
    const QString texto = xmlAssinado_.isEmpty() ? xmlOriginal_ : xmlAssinado_;
    return IncluirNameSpace(texto, QStringLiteral("NFe"), QLatin1String(kNameSpaceNFe));
}

void NotaFiscal::Validar() {
    TVizeNFe& comp = Componente();
    const QString texto = TextoParaConferir();
    const TpcnVersaoDF versao = VersaoNumeroToVersaoDF(doc_->infNFe.Versao);
    const TLayOut layout = comp.EhAutorizacao(versao, doc_->Ide.modelo == 65 ? moNFCe : moNFe, doc_->Ide.cUF)
                               ? LayNfeAutorizacao
                               : LayNfeRecepcao;
    QString detalhe;
    bool ok = false;
    if (texto.isEmpty()) {
        detalhe = QStringLiteral("NFe não encontrada no XML");
    } else {
        const QString esquema = comp.GerarNomeArqSchema(layout, doc_->infNFe.Versao);
        ok = comp.SSL().Validar(texto.toUtf8(), esquema, detalhe);
    }
    if (ok) return;
    // The short message carries the alerts of the last generation, and the complete one adds the
    // schema's detail. Both are kept in the note; ExibirErroSchema only picks which one is thrown.
    erroValidacao_ = QStringLiteral("Falha na validação dos dados da nota: ") +
                     QString::number(doc_->Ide.nNF) + QStringLiteral("\r\n") + alertas_;
    erroValidacaoCompleto_ = erroValidacao_ + QStringLiteral("\r\n") + detalhe;
    throw EVizeNFeException(Configuracoes().Geral().ExibirErroSchema ? erroValidacaoCompleto_
                                                                     : erroValidacao_);
}

// Success leaves erroValidacao_ as it was, so its text belongs to this check only after a false
// return.
bool NotaFiscal::VerificarAssinatura() {
    const QString texto = TextoParaConferir();
    QString detalhe;
    bool ok = false;
    if (texto.isEmpty())
        detalhe = QStringLiteral("NFe não encontrada no XML");
    else
        ok = Componente().SSL().VerificarAssinatura(texto.toUtf8(), detalhe, QStringLiteral("infNFe"));
    if (!ok)
        erroValidacao_ = QStringLiteral("Falha na validação da assinatura da nota: ") +
                         QString::number(doc_->Ide.nNF) + QStringLiteral("\r\n") + detalhe;
    return ok;
}

bool NotaFiscal::ValidarRegrasdeNegocios() {
    TVizeNFe& comp = Componente();
    const TConfiguracoesNFe& c = Configuracoes();
    TContextoRegras ctx;
    ctx.UFCodigo = c.WebServices().UFCodigo();
    ctx.Ambiente = c.WebServices().Ambiente;
    ctx.FormaEmissao = c.Geral().FormaEmissao;
    ctx.Agora = DataHoraFusoHorario(c.WebServices().TimeZoneConf, c.WebServices().UF(), comp.Relogio);
    erroRegras_ = ValidarRegrasNFe(*doc_, ctx);
    return erroRegras_.isEmpty();
}

bool NotaFiscal::LerXML(const QString& AXML) {
    SetXMLOriginal(AXML);
    QString texto = xmlOriginal_;
    // The namespace is removed from a working copy for the reader; xmlOriginal_ is set before
    // this. When the text is refused below, the note still holds it, and LoadFromString then drops
    // the note from the list.
    texto.remove(QStringLiteral(" xmlns=\"") + QLatin1String(kNameSpaceNFe) + u'"');
    // The tag scanner reads a group whose end tag was lost as absent: a broken note is refused.
    ExigirXmlBemFormado(texto);
    reader_->Leitor.Arquivo = texto;
    reader_->LerXml(); // refuses a note without its required groups
    return true;
}

QString NotaFiscal::CalcularPathArquivo() {
    TArquivosConfNFe& a = Configuracoes().Arquivos();
    // The folder's date is the issue date or the present moment, as the settings choose.
    const QDateTime data = a.EmissaoPathNFe ? doc_->Ide.dEmi : os::RelogioDoProcesso().Agora();
    QString pasta = a.GetPathNFe(data, doc_->Emit.CNPJCPF, doc_->Emit.IE, doc_->Ide.modelo).trimmed();
    if (!pasta.endsWith(u'/')) pasta += u'/';
    return pasta;
}

QString NotaFiscal::CalcularNomeArquivoCompleto(QString NomeArquivo, QString PathArquivo) {
    return NomeArquivoDoDocumento(NomeArquivo, PathArquivo, NumID(), "-nfe.xml",
                                  [this] { return CalcularPathArquivo(); });
}

bool NotaFiscal::GravarXML(const QString& NomeArquivo, const QString& PathArquivo) {
    // Generation comes before naming because it may change the ID the name is built from. A note
    // that already has a text, such as one just read, is saved with it and not regenerated.
    if (xmlOriginal_.isEmpty()) GerarXML();
    NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
    return Componente().Gravar(NomeArq, xmlOriginal_);
}

bool NotaFiscal::GravarStream(QIODevice& Stream) {
    if (xmlOriginal_.isEmpty()) GerarXML();
    EscreverXml(Stream);
    return true;
}

void NotaFiscal::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                             bool EnviaPDF, const QStringList& sCC, const QStringList& Anexos,
                             const QStringList& sReplyTo) {
    TVizeNFe& comp = Componente();
    if (!comp.MAIL()) throw EVizeNFeException(QStringLiteral("Componente VIZeMail não associado"));
    QStringList anexos = Anexos;
    QBuffer xml;
    xml.open(QIODevice::ReadWrite);
    GravarStream(xml);
    // Without a DANFE component the mail goes out with no PDF and no error, unlike ImprimirPDF,
    // which throws.
    if (EnviaPDF && comp.DANFE()) {
        comp.DANFE()->ImprimirDANFEPDF(doc_.get());
        anexos << comp.DANFE()->ArquivoPDF;
    }
    const QByteArray dados = xml.data();
    comp.EnviarEmail(sPara, sAssunto, &sMensagem, &sCC, &anexos, &dados, NumID() + QStringLiteral("-nfe.xml"),
                     &sReplyTo, nullptr);
}

void NotaFiscal::ExigirDANFE() const {
    if (!Componente().DANFE())
        throw EVizeNFeException(QStringLiteral("Componente DA") +
                                ModeloDFToPrefixo(Configuracoes().Geral().ModeloDF()) +
                                QStringLiteral(" não associado."));
}

void NotaFiscal::Imprimir() {
    ExigirDANFE();
    Componente().DANFE()->ImprimirDANFE(doc_.get());
}

void NotaFiscal::ImprimirPDF() {
    ExigirDANFE();
    Componente().DANFE()->ImprimirDANFEPDF(doc_.get());
}

bool NotaFiscal::ImprimirPDF(QIODevice& Stream) {
    ExigirDANFE();
    // A QBuffer must be closed before setData takes effect. It is emptied and reopened so the PDF
    // replaces earlier content; other devices are written from where they stand.
    if (auto* b = qobject_cast<QBuffer*>(&Stream)) {
        b->close();
        b->setData(QByteArray());
        b->open(QIODevice::ReadWrite);
    }
    Componente().DANFE()->ImprimirDANFEPDF(Stream, doc_.get());
    return true;
}

} // namespace qelt::fiscal::nfe
