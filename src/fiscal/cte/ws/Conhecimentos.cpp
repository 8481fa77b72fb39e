/*
 * Carries CT-e documents from model to XML text, signature, schema check, file, mail and printout,
 * and back from XML or INI text to the model. Conhecimento does this for one document and keeps
 * its texts; TConhecimentos owns the documents and repeats the work over the list. The usual path
 * is Add, filling the model, Assinar, which generates the text itself, and Validar, which prefers
 * the signed text over the plain one. The documents share the component's settings, certificate
 * access and DACTE, so a setting changed through one of them holds for the others too.
 */
#include "fiscal/cte/ws/Conhecimentos.h"
#include "fiscal/core/xml/XmlBemFormado.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/DeclaracaoXml.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/core/xml/XmlNode.h"
#include "fiscal/cte/ini/CTeIniReader.h"
#include "fiscal/cte/ws/VizeCTe.h"
#include "fiscal/cte/xml/CTeR.h"
#include "fiscal/cte/xml/CTeW.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace qelt::fiscal::cte {

QString XmlCTeSemDeclaracao(const QString& xml) {
    return XmlSemDeclaracao(xml);
}

QString XmlCTeEmFormaUTF8(const QString& xml) {
    return XmlDeclaradoUTF8(xml);
}

// ---------------------------------------------------------------------------------------

Conhecimento::Conhecimento(TConhecimentos& Collection) : TDocumentoListaDFe(Collection) {
    // The version, environment and emission mode are copied from the settings at this moment. A
    // later change of the settings does not reach a document already in the list;
    // ValidarRegrasdeNegocios reports such a difference for the environment as rejection 252.
    const TConfiguracoesCTe& c = Configuracoes();
    TCTe& t = *doc_;
    t.ide.tpCTe = tcNormal;
    t.ide.verProc = QStringLiteral("VIZeCTe");
    t.ide.indGlobalizado = tiNao;
    t.infCTeNorm.infCteSub.indAlteraToma = tiNao;
    t.ide.modelo = c.Geral().ModeloDFCodigo();
    t.infCTe.versao = VersaoCTeToDbl(c.Geral().VersaoDF());
    t.ide.tpAmb = c.WebServices().Ambiente;
    t.ide.tpEmis = c.Geral().FormaEmissao;
    // Without a linked DACTE the model keeps its own default for tpImp.
    if (TVizeCTeDACTEClass* d = Componente().DACTE()) t.ide.tpImp = d->TipoDACTE;
}

// Defined here and not in the header, which only forward-declares the writer and reader types;
// destroying the objects held for the document needs the full types included above.
Conhecimento::~Conhecimento() = default;

TVizeCTe& TFamiliaConhecimento::Dono(const TConhecimentos& colecao) {
    return colecao.VIZeCTe();
}

bool Conhecimento::Confirmado() const {
    return TVizeCTe::cStatConfirmado(cStat());
}
bool Conhecimento::Processado() const {
    return TVizeCTe::cStatProcessado(cStat());
}
bool Conhecimento::Cancelado() const {
    return TVizeCTe::cStatCancelado(cStat());
}

// The access key without the letters that precede it in the Id. File names, DaChave and the
// queries of the component work with this form, and it is empty while the Id has no digits.
QString Conhecimento::NumID() const {
    return SomenteDigitos(doc_->infCTe.Id).trimmed();
}

// Rebuilds the text from the model with the settings of this moment, so options changed since the
// last call take effect here. The earlier Id is kept because generation can change it, and the
// file name depends on it.
QString Conhecimento::GerarXML() {
    const QString idAnterior = doc_->infCTe.Id;
    const TConfiguracoesCTe& c = Configuracoes();
    TGerador& g = writer_->Gerador;
    AjustarGerador(g.Opcoes, c.Geral());
    g.Opcoes.QuebraLinha = c.WebServices().QuebradeLinha;
    writer_->Opcoes.NormatizarMunicipios = c.Arquivos().NormatizarMunicipios;
    writer_->Opcoes.PathArquivoMunicipios = c.Arquivos().PathArquivoMunicipios;
    // Set on the writer class, not on this document's writer, so it is renewed before each
    // generation.
    TCTeW::DefinirFusoHorario(c.WebServices().TimeZoneConf);
    writer_->IdCSRT = c.RespTec().IdCSRT;
    writer_->CSRT = c.RespTec().CSRT;

    writer_->GerarXml();
    SetXMLOriginal(g.ArquivoFormatoXML);
    // The file is named after the key. When the key changed, the name is worked out again but the
    // folder of the earlier file stays. A document that has no file name yet gets none here.
    if (!NomeArq.isEmpty() && doc_->infCTe.Id != idAnterior)
        NomeArq = CalcularNomeArquivoCompleto(QString(), QFileInfo(NomeArq).path());
    // FalhaValidacao puts these alerts into its message, so they describe the latest generation
    // and not the check itself.
    alertas_ = g.ListaDeAlertas.join(QStringLiteral("\r\n"));
    return xmlOriginal_;
}

// Generates, signs, reads the signature back into the model, adds the QR code address and
// generates again. The order matters: the QR code needs the key of the generated document, and the
// second text needs both the signature and the QR code in the model.
void Conhecimento::Assinar() {
    TVizeCTe& comp = Componente();
    TDFeSSL& ssl = comp.SSL();
    // With an AntesDeAssinar handler set, the comparison of the certificate with the issuer's CNPJ
    // is skipped.
    if (!ssl.AntesDeAssinar) ssl.ValidarCNPJCertificado(doc_->Emit.CNPJ);
    GerarXML();
    // The root element given to the signer follows the kind of document in the settings, while
    // NomeElemento follows the document's own model and type. Both must name the same element, or
    // the later checks look for a root the text does not have.
    QString raiz = QStringLiteral("CTe");
    switch (Configuracoes().Geral().ModeloDF()) {
    case moGTVe:
        raiz = QStringLiteral("GTVe");
        break;
    case moCTeOS:
        raiz = QStringLiteral("CTeOS");
        break;
    case moCTeSimp:
        raiz = QStringLiteral("CTeSimp");
        break;
    default:
        break;
    }
    // The signature refers to the infCte group inside that root, the same group
    // VerificarAssinatura names.
    const QByteArray assinado = ssl.Assinar(xmlOriginal_.toUtf8(), raiz, QStringLiteral("infCte"));
    xmlAssinado_ = XmlCTeEmFormaUTF8(QString::fromUtf8(assinado));
    xmlOriginal_ = xmlAssinado_;

    // Puts the signature into the model, from where the second GerarXML can write it out again.
    LerAssinatura(doc_->signature);

    doc_->infCTeSupl.qrCodCTe = comp.GetURLQRCode(*doc_);
    GerarXML(); // the signature covers infCte only, which stays as signed

    const TArquivosConfCTe& a = Configuracoes().Arquivos();
    // the signed document is the caller's to keep: a copy on disk that fails only warns
    if (a.Salvar && !a.SalvarApenasCTeProcessados)
        comp.GravarCopia(
            [&] { comp.Gravar(NomeArq.isEmpty() ? CalcularNomeArquivoCompleto() : NomeArq, xmlAssinado_); });
}

QString Conhecimento::GerarCTeIni() {
    return iniWriter_->GravarIni();
}

// The reader gets version, environment and emission mode from the settings before it reads. What
// was read then sets the component's ModeloDF, which is shared: it also decides how the other
// documents of the list are signed and where Enviar sends them.
bool Conhecimento::LerArqIni(const QString& AIniString) {
    TConfiguracoesCTe& c = Configuracoes();
    iniReader_->VersaoDF = c.Geral().VersaoDF();
    iniReader_->Ambiente = int(c.WebServices().Ambiente);
    iniReader_->tpEmis = c.Geral().FormaEmissaoCodigo();
    iniReader_->LerIni(AIniString);
    switch (doc_->ide.modelo) {
    case 57:
        // Model 57 covers two kinds, and the document type tells them apart: a simplified CT-e or
        // its substitute selects moCTeSimp, other types moCTe.
        c.Geral().SetModeloDF(doc_->ide.tpCTe == tcCTeSimp || doc_->ide.tpCTe == tcSubstCTeSimpl ? moCTeSimp
                                                                                                 : moCTe);
        break;
    case 64:
        c.Geral().SetModeloDF(moGTVe);
        break;
    case 67:
        c.Geral().SetModeloDF(moCTeOS);
        break;
    // A model other than 57, 64 or 67 leaves the component's kind as it was.
    default:
        break;
    }
    // Runs after the kind is set, because the generation reads its options from the same settings.
    GerarXML();
    return true;
}

// The model number gives the element, but the simplified types share model 57 with the ordinary
// CT-e, so the type overrides it. Model 57 with tcCTeSimp gives CTeSimp, with tcNormal CTe; an
// unknown model falls back to CTe.
QString Conhecimento::NomeElemento() const {
    bool ok = false;
    TModeloCTe modelo = StrToModeloCTe(ok, QString::number(doc_->ide.modelo));
    if (doc_->ide.tpCTe == tcCTeSimp || doc_->ide.tpCTe == tcSubstCTeSimpl) modelo = moCTeSimp;
    switch (modelo) {
    case moGTVe:
        return QStringLiteral("GTVe");
    case moCTeOS:
        return QStringLiteral("CTeOS");
    case moCTeSimp:
        return QStringLiteral("CTeSimp");
    default:
        return QStringLiteral("CTe");
    }
}

// Prefers the signed text and falls back to the generated one. An empty result means that the
// element was not found in the text; Validar turns that into a failure.
QString Conhecimento::ElementoComNameSpace() const {
    const QString texto = xmlAssinado_.isEmpty() ? xmlOriginal_ : xmlAssinado_;
    return IncluirNameSpace(texto, NomeElemento(), QLatin1String(kNameSpaceCTeW));
}

// Does not return: it stores the short and the complete text, then raises. The schema detail stays
// readable in the complete text even when ExibirErroSchema keeps it out of the exception.
void Conhecimento::FalhaValidacao(const QString& prefixo, const QString& detalhe) {
    erroValidacao_ = prefixo + QString::number(doc_->ide.nCT) + QStringLiteral("\r\n") + alertas_;
    erroValidacaoCompleto_ = erroValidacao_ + QStringLiteral("\r\n") + detalhe;
    throw EVizeCTeException(Configuracoes().Geral().ExibirErroSchema ? erroValidacaoCompleto_
                                                                     : erroValidacao_);
}

namespace {

// The modal group alone, as its own schema wants it: re-opened in the CT-e namespace.
QString TextoModal(const QString& xml, TSchemaCTe schema) {
    QString modal = TextoEntre(xml, QStringLiteral("<infModal"), QStringLiteral("</infModal>")).trimmed();
    const QString ns = QLatin1String(kNameSpaceCTeW);
    // Drops each declaration of the CT-e namespace, whatever its letter case, so that the opening
    // tag has the bare form, such as <rodo>, searched for below. The length removed is the address
    // plus 9: eight characters up to the opening quote, and the closing quote.
    for (qsizetype p = modal.indexOf(QStringLiteral(" xmlns=\"") + ns + u'"', 0, Qt::CaseInsensitive); p >= 0;
         p = modal.indexOf(QStringLiteral(" xmlns=\"") + ns + u'"', 0, Qt::CaseInsensitive))
        modal.remove(p, ns.size() + 9);
    const char* tag = nullptr;
    switch (schema) {
    case schcteModalAereo:
        tag = "aereo";
        break;
    case schcteModalAquaviario:
        tag = "aquav";
        break;
    case schcteModalDutoviario:
        tag = "duto";
        break;
    case schcteModalFerroviario:
        tag = "ferrov";
        break;
    case schcteModalRodoviario:
        tag = "rodo";
        break;
    case schcteMultiModal:
        tag = "multimodal";
        break;
    case schcteModalRodoviarioOS:
        tag = "rodoOS";
        break;
    // For an unrecognised modal no tag is set, and the text goes on to the schema check without
    // being rewrapped.
    default:
        break;
    }
    if (tag) {
        const QString t = QLatin1String(tag);
        // Takes the content between the tags and wraps it anew: <rodo>X</rodo> becomes <rodo
        // xmlns="...">X</rodo>, a root element of its own without the attributes of infModal
        // around it.
        modal = u'<' + t + QStringLiteral(" xmlns=\"") + ns + QStringLiteral("\">") +
                TextoEntre(modal, u'<' + t + u'>', QStringLiteral("</") + t + u'>').trimmed() +
                QStringLiteral("</") + t + u'>';
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>") + modal;
}

} // namespace

// Checks the modal group first and then the whole document, each against its own schema, and
// raises at the first failure. Nothing is generated here, so the text must already exist from
// Assinar, GerarXML or LerXML.
void Conhecimento::Validar() {
    TVizeCTe& comp = Componente();
    const QString texto = xmlAssinado_.isEmpty() ? xmlOriginal_ : xmlAssinado_;
    const QString nome = NomeElemento();
    // The layout selects the schema file and follows the element name, so a list may hold
    // documents of different kinds.
    TLayOutCTe layout = LayCTeRecepcao;
    if (nome == QLatin1String("GTVe"))
        layout = LayCTeRecepcaoGTVe;
    else if (nome == QLatin1String("CTeOS"))
        layout = LayCTeRecepcaoOS;
    else if (nome == QLatin1String("CTeSimp"))
        layout = LayCTeRecepcaoSimp;

    const QString documento = ElementoComNameSpace();
    if (documento.isEmpty())
        FalhaValidacao(QStringLiteral("Falha na validação dos dados do Conhecimento: "),
                       nome + QStringLiteral(" não encontrada no XML"));

    const TIde& ide = doc_->ide;
    // The modal check needs both conditions. Model 57 of one of these four types qualifies; model
    // 67 does so for road transport other than tsTranspValores. Model 64 has no modal check.
    const bool tipoComModal = ide.tpCTe == tcNormal || ide.tpCTe == tcSubstituto || ide.tpCTe == tcCTeSimp ||
                              ide.tpCTe == tcSubstCTeSimpl;
    const bool modeloComModal =
        ide.modelo == 57 || (ide.modelo == 67 && ide.modal == mdRodoviario && ide.tpServ != tsTranspValores);
    QString detalhe;
    if (tipoComModal && modeloComModal) {
        const QString modal = TextoModal(texto, TVizeCTe::IdentificaSchemaModal(texto));
        if (!comp.SSL().Validar(modal.toUtf8(), comp.GerarNomeArqSchemaModal(texto, doc_->infCTe.versao),
                                detalhe))
            FalhaValidacao(QStringLiteral("Falha na validação do Modal do Conhecimento: "), detalhe);
    }
    if (!comp.SSL().Validar(documento.toUtf8(), comp.GerarNomeArqSchema(layout, doc_->infCTe.versao),
                            detalhe))
        FalhaValidacao(QStringLiteral("Falha na validação dos dados do Conhecimento: "), detalhe);
}

// Reports the failure by its result and in erroValidacao_ instead of raising. After a success that
// text keeps what it held before, so it is to be read only after false.
bool Conhecimento::VerificarAssinatura() {
    // Reading the signed text never signs: an unsigned document fails here.
    QString detalhe;
    bool ok = false;
    const QString documento = xmlAssinado_.isEmpty() ? QString()
                                                     : IncluirNameSpace(xmlAssinado_, NomeElemento(),
                                                                        QLatin1String(kNameSpaceCTeW));
    if (xmlAssinado_.isEmpty())
        detalhe = QStringLiteral("Documento não assinado");
    else if (documento.isEmpty())
        detalhe = NomeElemento() + QStringLiteral(" não encontrada no XML");
    else
        ok = Componente().SSL().VerificarAssinatura(documento.toUtf8(), detalhe, QStringLiteral("infCte"));
    if (!ok)
        erroValidacao_ = QStringLiteral("Falha na validação da assinatura do Conhecimento: ") +
                         QString::number(doc_->ide.nCT) + QStringLiteral("\r\n") + detalhe;
    return ok;
}

// Checks without sending what the authority would reject, gathering every error found instead of
// stopping at the first. An empty error text means success and also clears the errors of an
// earlier run.
bool Conhecimento::ValidarRegrasdeNegocios() {
    const TConfiguracoesCTe& c = Configuracoes();
    const TIde& ide = doc_->ide;
    const QString id = doc_->infCTe.Id;
    auto zeros = [](qint64 v, int n) { return QString::number(v).rightJustified(n, u'0'); };
    // Rebuilds the key from the fields, padded to fixed widths: 2 for cUF, 4 for year and month,
    // 14 for the CNPJ, 2 for the model, 3 for the series, 9 for the number, 1 for the emission
    // mode and 8 for cCT. Series 1 becomes 001 and number 123 becomes 000000123. That makes 43
    // digits.
    const QString chaveCampos = zeros(ide.cUF, 2) + ide.dhEmi.toString(QStringLiteral("yy")) +
                                ide.dhEmi.toString(QStringLiteral("MM")) +
                                (SomenteDigitos(doc_->Emit.CNPJ) + QString(14, u'0')).left(14) +
                                QString::number(ide.modelo) + zeros(ide.serie, 3) + zeros(ide.nCT, 9) +
                                TpEmisToStr(ide.tpEmis) + zeros(ide.cCT, 8);
    QString erros;
    // Skips the three letters "CTe" of the Id and compares as many characters as were rebuilt, so
    // the check digit at the end of the 44-digit key is not part of this comparison.
    if (id.mid(3, chaveCampos.size()) != chaveCampos)
        erros +=
            QStringLiteral("502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação "
                           "dos campos correspondentes\r\n");
    if (!ValidarCodigoNumerico(ide.cCT, ide.nCT, 8))
        erros += QStringLiteral("897-Rejeição: Código numérico em formato inválido \r\n");
    if (ide.tpAmb != c.WebServices().Ambiente)
        erros +=
            QStringLiteral("252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do "
                           "ambiente do CT-e difere do ambiente do Web Service)\r\n");
    if (ide.serie > 889)
        erros += QStringLiteral(
            "503-Rejeição: Série utilizada fora da faixa permitida no Web Service (0-889)\r\n");
    // The first two digits of the municipality code are the state: 3550308 gives 35, which must be
    // the state code of the settings.
    if (QString::number(doc_->Emit.enderEmit.cMun).left(2) != QString::number(c.WebServices().UFCodigo()))
        erros += QStringLiteral("226-Rejeição: Código da UF do Emitente diverge da UF autorizadora\r\n");
    erroRegras_ = erros.isEmpty() ? QString()
                                  : QStringLiteral("Erro(s) nas Regras de negócios do Conhecimento: ") +
                                        QString::number(ide.nCT) + QStringLiteral("\r\n") + erros;
    return erros.isEmpty();
}

// Keeps the text, fills the model from it and raises when it is broken or lacks required groups.
// The new text is stored before the checks, so after an exception the document already holds it;
// LoadFromString therefore removes the documents of a refused text.
bool Conhecimento::LerXML(const QString& AXML) {
    SetXMLOriginal(AXML);
    // The tag scanner reads a group whose end tag was lost as absent: a broken CT-e is refused.
    ExigirXmlBemFormado(xmlOriginal_);
    reader_->Leitor.Arquivo = xmlOriginal_;
    reader_->LerXml();
    // a CT-e without its required groups would be listed and written back as an empty one
    const TCTe& c = *doc_;
    if (!c.ide.dhEmi.isValid()) throw EVizeException(QStringLiteral("Grupo <ide> sem <dhEmi> no CT-e"));
    // Either the CNPJ or the name is enough to show that the group was there.
    if (c.Emit.CNPJ.isEmpty() && c.Emit.xNome.isEmpty())
        throw EVizeException(QStringLiteral("Grupo <emit> não encontrado no CT-e"));
    return true;
}

QString Conhecimento::CalcularNomeArquivoCompleto(QString NomeArquivo, QString PathArquivo) {
    return NomeArquivoDoDocumento(NomeArquivo, PathArquivo, NumID(), "-cte.xml", [this] {
        TArquivosConfCTe& a = Configuracoes().Arquivos();
        // The folder date is the emission date or the component's clock, as EmissaoPathCTe says.
        // With the clock, a name worked out on another day can lead to another folder.
        const QDateTime data = a.EmissaoPathCTe ? doc_->ide.dhEmi : Componente().Relogio();
        return a.GetPathCTe(data, doc_->Emit.CNPJ, doc_->Emit.IE).trimmed();
    });
}

bool Conhecimento::GravarXML(const QString& NomeArquivo, const QString& PathArquivo) {
    // An existing text is written as it stands. Changes made to the model since then reach the
    // file only after another GerarXML.
    if (xmlOriginal_.isEmpty()) GerarXML();
    NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
    return Componente().Gravar(NomeArq, xmlOriginal_, QString(), true);
}

namespace {

// A QBuffer ignores setData while it is open, hence the close first and the reopening after. Other
// devices are left untouched.
void Esvaziar(QIODevice& stream) {
    if (auto* b = qobject_cast<QBuffer*>(&stream)) {
        b->close();
        b->setData(QByteArray());
        b->open(QIODevice::ReadWrite);
    }
}

} // namespace

bool Conhecimento::GravarStream(QIODevice& AStream) {
    if (xmlOriginal_.isEmpty()) GerarXML();
    EscreverXml(AStream);
    return true;
}

void Conhecimento::EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                               bool EnviaPDF, const QStringList& sCC, const QStringList& Anexos,
                               const QStringList& sReplyTo) {
    // The mail component is checked before any XML or PDF is produced.
    TVizeCTe& comp = Componente();
    if (!comp.MAIL()) throw EVizeCTeException(QStringLiteral("Componente VIZeMail não associado"));
    QStringList anexos = Anexos;
    QBuffer xml;
    xml.open(QIODevice::ReadWrite);
    GravarStream(xml);
    if (EnviaPDF && comp.DACTE()) {
        comp.DACTE()->ImprimirDACTePDF(doc_.get());
        QString pasta = comp.DACTE()->PathPDF;
        if (!pasta.endsWith(u'/')) pasta += u'/';
        // The PDF is attached by a name built here from PathPDF and the key, so the DACTE
        // implementation must write its file under exactly that name.
        anexos << pasta + NumID() + QStringLiteral("-cte.pdf");
    }
    const QByteArray dados = xml.data();
    comp.EnviarEmail(sPara, sAssunto, &sMensagem, &sCC, &anexos, &dados, NumID() + QStringLiteral("-cte.xml"),
                     &sReplyTo, nullptr);
}

namespace {

// Gives the linked DACTE or raises, so the printing methods need no null test of their own.
TVizeCTeDACTEClass& DACTEDe(const TVizeCTe& comp) {
    if (!comp.DACTE()) throw EVizeCTeException(QStringLiteral("Componente DACTE não associado."));
    return *comp.DACTE();
}

} // namespace

void Conhecimento::Imprimir() {
    DACTEDe(Componente()).ImprimirDACTe(doc_.get());
}

void Conhecimento::ImprimirPDF() {
    DACTEDe(Componente()).ImprimirDACTePDF(doc_.get());
}

void Conhecimento::ImprimirPDF(QIODevice& AStream) {
    TVizeCTeDACTEClass& d = DACTEDe(Componente());
    Esvaziar(AStream);
    d.ImprimirDACTePDF(AStream, doc_.get());
}

// ---------------------------------------------------------------------------------------

Conhecimento& TConhecimentos::Add() {
    itens_.push_back(std::make_unique<Conhecimento>(*this));
    return *itens_.back();
}

Conhecimento& TConhecimentos::Insert(int Index) {
    // An index out of range is brought to the nearest end: in a list of 3, -1 inserts at 0 and 9
    // appends at 3.
    const int i = std::clamp(Index, 0, Count());
    auto it = itens_.insert(itens_.begin() + i, std::make_unique<Conhecimento>(*this));
    return **it;
}

Conhecimento& TConhecimentos::Items(int i) const {
    if (i < 0 || i >= Count())
        throw EVizeCTeException(QStringLiteral("Índice fora da lista: %1 (%2 itens)").arg(i).arg(Count()));
    return *itens_[size_t(i)];
}

Conhecimento* TConhecimentos::DaChave(const QString& AChave) const {
    // Both sides are reduced to digits, so a key with spaces or the "CTe" prefix is found too. A
    // text without digits matches a document that has no key yet, which is why EnviarEvento tests
    // for an empty key first.
    const QString digitos = SomenteDigitos(AChave);
    for (const auto& c : itens_)
        if (c->NumID() == digitos) return c.get();
    return nullptr;
}

void TConhecimentos::GerarCTe() {
    for (auto& c : itens_)
        c->GerarXML();
}

// The first failure raises and stops the loop; the documents before it stay signed.
void TConhecimentos::Assinar() {
    for (auto& c : itens_)
        c->Assinar();
}

void TConhecimentos::Validar() {
    for (auto& c : itens_)
        c->Validar();
}

// Goes through all documents and collects the error of each that fails. An empty list counts as a
// failure, unlike in ValidarRegrasdeNegocios, where it passes.
bool TConhecimentos::VerificarAssinatura(QString& Erros) {
    Erros.clear();
    if (itens_.empty()) {
        Erros = QStringLiteral("Nenhum CTe carregado");
        return false;
    }
    bool ok = true;
    for (auto& c : itens_) {
        if (c->VerificarAssinatura()) continue;
        ok = false;
        Erros += c->ErroValidacao() + QStringLiteral("\r\n");
    }
    return ok;
}

bool TConhecimentos::ValidarRegrasdeNegocios(QString& Erros) {
    Erros.clear();
    bool ok = true;
    for (auto& c : itens_) {
        if (c->ValidarRegrasdeNegocios()) continue;
        ok = false;
        Erros += c->ErroRegrasdeNegocios() + QStringLiteral("\r\n");
    }
    return ok;
}

// Splits a text holding one or more documents, with or without their protocol wrapper, and appends
// each to the list. The kind is decided once for the whole text by the closing tag it contains.
// The result tells whether the list holds documents, including those loaded before.
bool TConhecimentos::LoadFromString(const QString& AXMLString, bool AGerarCTe) {
    QString texto = DeclaradoUTF8(AXMLString) ? XmlCTeSemDeclaracao(AXMLString) : AXMLString;
    struct TTipo {
        const char* fecha;
        const char* proc1;
        const char* proc2;
    };
    static const TTipo kOS{"</CTeOS>", "</cteOSProc>", "</procCTeOS>"};
    static const TTipo kGTVe{"</GTVe>", "</GTVeProc>", "</procGTVe>"};
    static const TTipo kSimp{"</CTeSimp>", "</cteProcSimp>", "</procCTeSimp>"};
    static const TTipo kCTe{"</CTe>", "</cteProc>", "</procCTe>"};
    const TTipo& tipo = texto.contains(QLatin1String("</CTeOS>"))     ? kOS
                        : texto.contains(QLatin1String("</GTVe>"))    ? kGTVe
                        : texto.contains(QLatin1String("</CTeSimp>")) ? kSimp
                                                                      : kCTe;
    const QString fecha = QLatin1String(tipo.fecha);
    // A text is taken whole: a document refused drops the ones read before it.
    const int antes = Count();
    try {
        for (qsizetype p = texto.indexOf(fecha); p >= 0; p = texto.indexOf(fecha)) {
            QString fim = QLatin1String(tipo.proc1);
            qsizetype q = texto.indexOf(fim);
            if (q < 0) {
                fim = QLatin1String(tipo.proc2);
                q = texto.indexOf(fim);
            }
            // The cut falls after the wrapper's end when there is one, so the protocol stays with
            // its document. With </CTe> at 500 and </cteProc> at 900 the document is the first 910
            // characters; without a wrapper it is the first 506.
            const qsizetype corte = q >= 0 ? q + fim.size() : p + fecha.size();
            const QString documento = texto.left(corte);
            texto = texto.mid(corte).trimmed();
            Conhecimento& c = Add();
            c.LerXML(documento);
            if (AGerarCTe) c.GerarXML();
        }
    } catch (...) {
        itens_.erase(itens_.begin() + antes, itens_.end());
        throw;
    }
    return Count() > 0;
}

bool TConhecimentos::LoadFromIni(const QString& AIniString) {
    Add().LerArqIni(AIniString);
    return Count() > 0;
}

QString TConhecimentos::GerarIni() {
    return itens_.empty() ? QString() : itens_.front()->GerarCTeIni();
}

bool TConhecimentos::LoadFromFile(const QString& CaminhoArquivo, bool AGerarCTe) {
    QFile f(CaminhoArquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw EVizeCTeException(QStringLiteral("Arquivo não encontrado: ") + CaminhoArquivo);
    // The size is checked before the whole file is read into memory.
    ExigirTamanhoArquivoXml(f);
    const int antes = Count();
    bool ok = false;
    try {
        ok = LoadFromString(DecodificarXml(f.readAll()), AGerarCTe);
    } catch (const EVizeXmlException& e) { // a malformed file: named with its line and reason
        throw EVizeXmlException(QStringLiteral("Arquivo %1: %2").arg(CaminhoArquivo, e.Message()));
    }
    // Only the documents this file added receive its name; those before index antes keep theirs.
    if (ok)
        for (int i = antes; i < Count(); ++i)
            Items(i).NomeArq = CaminhoArquivo;
    return ok;
}

bool TConhecimentos::LoadFromStream(QIODevice& AStream, bool AGerarCTe) {
    // Reads from the start, wherever the caller left the position.
    AStream.seek(0);
    return LoadFromString(DecodificarXml(LerDispositivoXml(AStream, QStringLiteral("recebido"))), AGerarCTe);
}

bool TConhecimentos::GravarXML(const QString& PathNomeArquivo) {
    QString nome, pasta;
    if (!PathNomeArquivo.isEmpty()) {
        const QFileInfo info(PathNomeArquivo);
        nome = info.fileName();
        // For a bare name path() returns ".", which would force the current folder. The folder is
        // therefore left empty, and one is passed on only when the text has a slash: saida/doc.xml
        // gives saida and doc.xml.
        pasta = PathNomeArquivo.contains(u'/') ? info.path() : QString();
    }
    // Stops at the first document that reports false; the files already written remain.
    for (auto& c : itens_)
        if (!c->GravarXML(nome, pasta)) return false;
    return true;
}

void TConhecimentos::Imprimir() {
    DACTEDe(owner_).ImprimirDACTe(nullptr);
}

void TConhecimentos::ImprimirPDF() {
    DACTEDe(owner_).ImprimirDACTePDF(nullptr);
}

void TConhecimentos::ImprimirPDF(QIODevice& AStream) {
    DACTEDe(owner_).ImprimirDACTePDF(AStream, nullptr);
}

} // namespace qelt::fiscal::cte
