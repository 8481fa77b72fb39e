/*
 * Runs the CT-e operations an application calls: sending a batch, cancelling, sending events,
 * voiding numbers, fetching distributed documents and querying. The component owns the document
 * list, the event request, the voiding and the service objects; an operation fills these shared
 * objects, executes a service and leaves the answer in them. It also picks the authority, the
 * service address and the schema file from the settings, and builds the QR code address and the
 * contingency key. The service objects are reused between calls, so each operation must set or
 * clear the fields it depends on.
 */
#include "fiscal/cte/ws/VizeCTe.h"

#include "fiscal/core/certificados/DFeSSL.h"
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/CTe.h"
#include "fiscal/cte/eventos/EventoCTe.h"
#include "fiscal/cte/ws/CTeInutilizacao.h"
#include "fiscal/cte/ws/Conhecimentos.h"
#include "fiscal/cte/ws/WebServices.h"
#include "fiscal/cte/xml/CTeW.h"

#include <QBuffer>
#include <cmath>

namespace qelt::fiscal::cte {

const char* TFamiliaCTe::NameSpace() {
    return kNameSpaceCTeW;
}

QString TFamiliaCTe::Prefixo(TModeloCTe modelo) {
    return ModeloCTeToPrefixo(modelo);
}

QString TFamiliaCTe::Servico(TLayOutCTe layout) {
    return LayOutCTeToServico(layout);
}

double TFamiliaCTe::Versao(TVersaoCTe versao) {
    return VersaoCTeToDbl(versao);
}

TVizeCTe::TVizeCTe() : TComponenteDFe(false) {
    Inicializar();
    conhecimentos_ = std::make_unique<TConhecimentos>(*this);
    evento_ = std::make_unique<TEventoCTe>();
    inutCTe_ = std::make_unique<TinutCTe>();
    // The services keep references to the list and the event request made above.
    webServices_ = std::make_unique<TWebServices>(*this);
}

// The services go first because they refer to the list and the event request. The DACTE is not
// owned: it is unlinked, so that its VIZeCTE no longer points to this component.
TVizeCTe::~TVizeCTe() {
    webServices_.reset();
    conhecimentos_.reset();
    evento_.reset();
    inutCTe_.reset();
    SetDACTE(nullptr);
}

// The link has two sides, dacte_ here and VIZeCTE in the printout, and both must change together;
// that is why the member pointer is passed along.
void TVizeCTe::SetDACTE(TVizeCTeDACTEClass* valor) {
    TrocarVinculo(dacte_, valor, this, &TVizeCTeDACTEClass::VIZeCTE);
}

void TVizeCTe::ComponenteRemovido(TComponenteVinculavel* AComponente) {
    TVizeDFe::ComponenteRemovido(AComponente);
    // Forgets the DACTE when it is the component being removed, so that the printing methods raise
    // instead of using a dead pointer.
    if (dacte_ && dynamic_cast<TVizeCTeDACTEClass*>(AComponente)) dacte_ = nullptr;
}

// A name that is empty or matches no layout gives an empty text, not a default schema.
QString TVizeCTe::GetNomeSchema(const QString& NomeServico) const {
    bool ok = false;
    const TLayOutCTe layout = ServicoToLayOutCTe(ok, NomeServico);
    if (!ok || NomeServico.isEmpty()) return {};
    return SchemaCTeToStr(LayOutCTeToSchema(layout));
}

// The authority that answers for the current emission mode: a fixed one for the three SVC modes,
// one chosen by state code for teDPEC, and the state itself otherwise. Under teDPEC code 35 gives
// SVC-RS and 31 gives SVC-SP; a code in neither group gives an empty text.
QString TVizeCTe::GetUFServico() const {
    const TConfiguracoesCTe& c = Configuracoes();
    switch (c.Geral().FormaEmissao) {
    case teSVCAN:
        return QStringLiteral("SVC-AN");
    case teSVCRS:
        return QStringLiteral("SVC-RS");
    case teSVCSP:
        return QStringLiteral("SVC-SP");
    case teDPEC: {
        const int uf = c.WebServices().UFCodigo();
        if (uf == 26 || uf == 35 || uf == 50 || uf == 51) return QStringLiteral("SVC-RS");
        if ((uf >= 11 && uf <= 17) || (uf >= 21 && uf <= 25) || (uf >= 27 && uf <= 29) ||
            (uf >= 31 && uf <= 33) || (uf >= 41 && uf <= 43) || uf == 52 || uf == 53)
            return QStringLiteral("SVC-SP");
        return {};
    }
    default:
        return c.WebServices().UF();
    }
}

void TVizeCTe::LerServicoDeParams(TLayOutCTe LayOutServico, double& Versao, QString& URL) {
    const TConfiguracoesCTe& c = Configuracoes();
    // Versao goes to the lookup by reference, starting from the configured version. The address is
    // cleared so that a service without an entry cannot leave the caller with an earlier one.
    Versao = VersaoCTeToDbl(c.Geral().VersaoDF());
    URL.clear();
    TVizeDFe::LerServicoDeParams(GetNomeModeloDFe(), GetUFServico(), c.WebServices().Ambiente,
                                 LayOutCTeToServico(LayOutServico), Versao, URL);
}

// Joins the state's base address with the key and the environment, as in ?chCTe=KEY&tpAmb=2. Both
// contingency modes add a sign parameter made with the certificate, so they need one loaded; the
// other modes work without it.
QString TVizeCTe::GetURLQRCode(int CUF, TpcnTipoAmbiente TipoAmbiente, TpcnTipoEmissao TipoEmissao,
                               const QString& AChaveCTe, double /*Versao*/) {
    QString base = LerURLDeParams(QStringLiteral("CTe"), CodigoUFToUF(CUF), TipoAmbiente,
                                  QStringLiteral("URL-QRCode"), 0);
    // An address that already has a question mark takes the parameters directly after its text.
    if (!base.contains(u'?')) base += u'?';
    const QString chave = SomenteDigitos(AChaveCTe);
    QString params = QStringLiteral("chCTe=") + chave + QStringLiteral("&tpAmb=") + TpAmbToStr(TipoAmbiente);
    if (TipoEmissao == teDPEC || TipoEmissao == teFSDA) {
        SSL().CarregarCertificadoSeNecessario();
        // The hash is taken over the digits of the key alone, not over the address or the other
        // parameters.
        params += QStringLiteral("&sign=") +
                  QString::fromLatin1(SSL().CalcHash(chave.toUtf8(), dgstSHA1, outBase64, true));
    }
    return base + params;
}

QString TVizeCTe::GetURLQRCode(const TCTe& FCTe) {
    return GetURLQRCode(FCTe.ide.cUF, FCTe.ide.tpAmb, FCTe.ide.tpEmis, SomenteDigitos(FCTe.infCTe.Id),
                        FCTe.infCTe.versao);
}

QString TVizeCTe::GetURLConsulta(int CUF, TpcnTipoAmbiente TipoAmbiente, double /*Versao*/) {
    return LerURLDeParams(QStringLiteral("CTe"), CodigoUFToUF(CUF), TipoAmbiente,
                          QStringLiteral("URL-ConsultaCTe"), 0);
}

// Recognises the text by the group it contains, tested in a fixed order: document, voiding, event.
// For a document the text does not tell the kind; that comes from ModeloDF in the settings. A text
// with none of these groups, or with an event type not listed below, gives schErro.
TSchemaCTe TVizeCTe::IdentificaSchema(const QString& AXML) const {
    TSchemaCTe documento = schCTe;
    switch (Configuracoes().Geral().ModeloDF()) {
    case moGTVe:
        documento = schGTVe;
        break;
    case moCTeOS:
        documento = schCTeOS;
        break;
    case moCTeSimp:
        documento = schCTeSimp;
        break;
    default:
        break;
    }
    if (AXML.contains(QLatin1String("<infCte"))) return documento;
    if (AXML.contains(QLatin1String("<infInut"))) return schInutCTe;
    if (!AXML.contains(QLatin1String("<infEvento"))) return schErro;
    bool ok = false;
    const TpcnTpEvento tipo = StrToTpEventoCTe(
        ok, TextoEntre(AXML, QStringLiteral("<tpEvento>"), QStringLiteral("</tpEvento>")).trimmed());
    if (!ok) return schErro;
    switch (tipo) {
    case teCCe:
    case teCancelamento:
    case teEPEC:
    case teMultiModal:
    case tePrestDesacordo:
    case teGTV:
    case teComprEntrega:
    case teCancComprEntrega:
    case teCancPrestDesacordo:
        return schEventoCTe;
    default:
        return schErro;
    }
}

TSchemaCTe TVizeCTe::IdentificaSchemaModal(const QString& AXML) {
    const QString modal =
        TextoEntre(AXML, QStringLiteral("<infModal"), QStringLiteral("</infModal>")).trimmed();
    // The tags include the closing bracket, so <rodo> does not match <rodoOS>. The tag must
    // therefore stand without attributes to be recognised.
    static const std::pair<const char*, TSchemaCTe> tabela[] = {
        {"<rodo>", schcteModalRodoviario}, {"<rodoOS>", schcteModalRodoviarioOS},
        {"<aereo>", schcteModalAereo},     {"<aquav>", schcteModalAquaviario},
        {"<duto>", schcteModalDutoviario}, {"<ferrov>", schcteModalFerroviario},
        {"<multimodal>", schcteMultiModal}};
    for (const auto& [tag, schema] : tabela)
        if (modal.contains(QLatin1String(tag))) return schema;
    return schErro;
}

namespace {

QString NomeArqSchemaDireto(const QString& pastaSchemas, TSchemaCTe schema, double versao) {
    // Without a version no file name can be formed; the empty name is passed on to the caller.
    if (versao == 0) return {};
    return NomeArqSchemaVersao(pastaSchemas, SchemaCTeToStr(schema), versao);
}

} // namespace

QString TVizeCTe::GerarNomeArqSchemaModal(const QString& AXML, double VersaoServico) const {
    return NomeArqSchemaDireto(Configuracoes().Arquivos().PathSchemas(), IdentificaSchemaModal(AXML),
                               VersaoServico);
}

QString TVizeCTe::GerarNomeArqSchemaEvento(TSchemaCTe ASchemaEventoCTe, double VersaoServico) const {
    return NomeArqSchemaDireto(Configuracoes().Arquivos().PathSchemas(), ASchemaEventoCTe, VersaoServico);
}

// Builds the numeric contingency key from the service taker, the emission mode, the total, two tax
// flags and the day. The widths are 2 for the state, 1 for the mode, 14 for the taker's document,
// 14 for the value, 1 and 1 for the flags and 2 for the day: 35 digits, to which the check digit
// is added.
QString TVizeCTe::GerarChaveContingencia(const TCTe& FCTe) {
    QString uf, documento;
    // A taker abroad is written as state 99 with fourteen zeros. Otherwise the state is the first
    // two digits of the municipality code and the document is padded on the left, so an 11-digit
    // CPF gets three zeros in front.
    auto tomador = [&](const QString& cnpjcpf, const TEndereco& e) {
        const bool exterior = e.UF == QLatin1String("EX");
        uf = exterior ? QStringLiteral("99") : QString::number(e.cMun).left(2);
        documento = exterior ? QString(14, u'0') : cnpjcpf.trimmed().rightJustified(14, u'0').left(14);
    };
    // The taker's place in the model depends on the document: model 67 has its own group, other
    // models use toma4 when it has a CNPJ or CPF, and otherwise toma03 names the party that takes
    // the role.
    if (FCTe.ide.modelo == 67) {
        tomador(FCTe.toma.CNPJCPF, FCTe.toma.enderToma);
    } else if (!FCTe.ide.toma4.CNPJCPF.isEmpty()) {
        tomador(FCTe.ide.toma4.CNPJCPF, FCTe.ide.toma4.enderToma);
    } else {
        switch (FCTe.ide.toma03.Toma) {
        case tmRemetente:
            tomador(FCTe.rem.CNPJCPF, FCTe.rem.enderReme);
            break;
        case tmExpedidor:
            tomador(FCTe.exped.CNPJCPF, FCTe.exped.enderExped);
            break;
        case tmRecebedor:
            tomador(FCTe.receb.CNPJCPF, FCTe.receb.enderReceb);
            break;
        case tmDestinatario:
            tomador(FCTe.dest.CNPJCPF, FCTe.dest.enderDest);
            break;
        default:
            break;
        }
    }
    const TpcnTipoEmissao t = FCTe.ide.tpEmis;
    const QString modo = (t == teContingencia || t == teDPEC) ? QStringLiteral("2")
                         : t == teFSDA                        ? QStringLiteral("5")
                                                              : QStringLiteral("0");
    // The value is written in cents without a separator: 1234.56 becomes 00000000123456.
    const QString valor =
        SomenteDigitos(QString::number(double(FCTe.vPrest.vTPrest), 'f', 2)).rightJustified(14, u'0');
    // Flag 1 means that the tax value is not zero, 2 that it is; the next flag follows the same
    // rule for the tax owed to another state.
    const QString icms = double(FCTe.imp.ICMS.ICMS00.vICMS) != 0 ? QStringLiteral("1") : QStringLiteral("2");
    const QString outraUF =
        double(FCTe.imp.ICMS.ICMSOutraUF.vICMSOutraUF) != 0 ? QStringLiteral("1") : QStringLiteral("2");
    const QString dia = QString::number(FCTe.ide.dhEmi.date().day()).rightJustified(2, u'0');
    const QString base = uf + modo + documento + valor + icms + outraUF + dia;
    return ComDigitoContingencia(base);
}

bool TVizeCTe::Enviar(std::int64_t ALote, bool Imprimir, bool ASincrono) {
    return Enviar(QString::number(ALote), Imprimir, ASincrono);
}

// Checks the size of the batch, signs and validates all documents, sends them and prints those
// that were authorised. The documents must be filled in beforehand, but need not be signed.
bool TVizeCTe::Enviar(const QString& ALote, bool Imprimir, bool ASincrono) {
    // The service objects survive between calls; clearing both keeps an earlier batch's answer
    // from being taken for this one's.
    webServices_->Enviar().Clear();
    webServices_->Retorno().Clear();
    const int n = conhecimentos_->Count();
    if (n == 0) GerarException(QStringLiteral("ERRO: Nenhum CT-e adicionado ao Lote"));
    // A synchronous call takes one document, an asynchronous one up to 50: two documents are
    // refused in the first mode and accepted in the second.
    if (ASincrono && n > 1)
        GerarException(QStringLiteral("ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) excedido. "
                                      "Quantidade atual: ") +
                       QString::number(n));
    else if (!ASincrono && n > 50)
        GerarException(QStringLiteral("ERRO: Conjunto de CT-e transmitidos (máximo de 50 CT-e) excedido. "
                                      "Quantidade atual: ") +
                       QString::number(n));
    // Signing comes first because Validar checks the signed text. Either one raises at the first
    // bad document, so nothing is sent unless the whole batch passes.
    conhecimentos_->Assinar();
    conhecimentos_->Validar();
    // The CT-e OS has its own service, which does not receive the synchronous choice; that choice
    // still governs the size limit above.
    const bool resultado = Configuracoes().Geral().ModeloDF() == moCTeOS
                               ? webServices_->EnviaOS(ALote)
                               : webServices_->Envia(ALote, ASincrono);
    if (dacte_ && Imprimir)
        for (int i = 0; i < conhecimentos_->Count(); ++i)
            if (conhecimentos_->Items(i).Confirmado()) conhecimentos_->Items(i).Imprimir();
    return resultado;
}

// Cancels each document of the list in turn: a query supplies the key and the protocol, and an
// event built from them is sent at once. A failure stops the loop, but the cancellations sent
// before it stand.
bool TVizeCTe::Cancelamento(const QString& AJustificativa, std::int64_t ALote) {
    if (conhecimentos_->Count() == 0) GerarException(QStringLiteral("ERRO: Nenhum CT-e Informado!"));
    TCTeConsulta& consulta = webServices_->Consulta();
    for (int i = 0; i < conhecimentos_->Count(); ++i) {
        Conhecimento& doc = conhecimentos_->Items(i);
        consulta.SetCTeChave(doc.NumID());
        if (!consulta.Executar()) throw EVizeException(consulta.Msg());
        const QString chave = consulta.CTeChave();
        // Each request carries a single event. Events the caller had gathered in the component are
        // dropped here.
        evento_->Evento.Clear();
        TInfEvento& ev = evento_->Evento.New()->InfEvento;
        ev.CNPJ = doc.CTe().Emit.CNPJ;
        bool numerico = false;
        // The first two digits of the key are the state, which serves as the receiving body: a key
        // starting with 35 gives 35, and one that does not start with digits gives 0.
        const int orgao = chave.left(2).toInt(&numerico);
        ev.SetcOrgao(numerico ? orgao : 0);
        ev.dhEvento = Relogio();
        ev.tpEvento = teCancelamento;
        ev.chCTe = chave;
        ev.detEvento.nProt = consulta.Protocolo();
        ev.detEvento.xJust = AJustificativa;
        try {
            EnviarEvento(ALote);
        } catch (const EVizeDFeExceptionTimeOut&) {
            throw;
        } catch (const std::exception&) {
            // The authority's refusal replaces the error; with no answer the original error
            // (transport, signing, schema) is the one that says what went wrong.
            const QString motivo = webServices_->EnvEvento().EventoRetorno().xMotivo;
            if (motivo.isEmpty()) throw;
            throw EVizeException(motivo);
        }
    }
    return true;
}

// Works in two passes: the first completes all events from the settings and the loaded documents,
// the second sends them one at a time. Missing data is thus looked for before the first event
// leaves.
bool TVizeCTe::EnviarEvento(std::int64_t idLote) {
    const int n = evento_->Evento.Count();
    if (n == 0) GerarException(QStringLiteral("ERRO: Nenhum Evento adicionado ao Lote"));
    if (n > 20)
        GerarException(
            QStringLiteral(
                "ERRO: Conjunto de Eventos transmitidos (máximo de 20) excedido. Quantidade atual: ") +
            QString::number(n));
    TCTeEnvEvento& envio = webServices_->EnvEvento();
    envio.idLote = idLote;
    for (int i = 0; i < n; ++i) {
        TInfEvento& ev = evento_->Evento[i].InfEvento;
        // The sequence starts at 1, so 0 is read as not filled in. The environment is overwritten
        // in each event, whatever the caller had set.
        if (ev.nSeqEvento == 0) ev.nSeqEvento = 1;
        ev.tpAmb = Configuracoes().WebServices().Ambiente;
        // With no documents loaded there is nothing to complete from; the event goes out with the
        // key, CNPJ and protocol the caller gave.
        if (conhecimentos_->Count() == 0) continue;
        const QString chave = SomenteDigitos(ev.chCTe);
        // An event without a key belongs to the first document; one with a key must match a loaded
        // document.
        Conhecimento* doc = chave.isEmpty() ? &conhecimentos_->Items(0) : conhecimentos_->DaChave(chave);
        if (!doc) {
            GerarException(QStringLiteral("Não existe CTe com a chave [") + chave +
                           QStringLiteral("] carregado"));
            continue;
        }
        if (ev.CNPJ.trimmed().isEmpty()) ev.CNPJ = doc->CTe().Emit.CNPJ;
        if (chave.isEmpty()) ev.chCTe = doc->NumID();
        // Only a cancellation needs the protocol of the document. It is taken from the event, then
        // from the protocol loaded with the document, and as a last resort from a query to the
        // authority.
        if (ev.tpEvento != teCancelamento || !ev.detEvento.nProt.trimmed().isEmpty()) continue;
        ev.detEvento.nProt = doc->CTe().procCTe.nProt;
        if (!ev.detEvento.nProt.trimmed().isEmpty()) continue;
        TCTeConsulta& consulta = webServices_->Consulta();
        consulta.SetCTeChave(ev.chCTe);
        if (!consulta.Executar())
            GerarException(consulta.Msg());
        else
            ev.detEvento.nProt = consulta.Protocolo();
    }
    bool resultado = true;
    for (int i = 0; i < n; ++i) {
        // The service sends the event at this position of the request, so the index must be set
        // before each Executar.
        envio.Indice = i;
        if (envio.Executar()) continue;
        resultado = false;
        GerarException(envio.Msg());
    }
    return resultado;
}

bool TVizeCTe::Inutilizar(const QString& ACNPJ, const QString& AJustificativa, int AAno, int ASerie,
                          int ANumInicial, int ANumFinal) {
    // The model comes from the settings, so ModeloDF must be set to the kind of document whose
    // numbers are being voided.
    webServices_->Inutiliza(ACNPJ, AJustificativa, AAno, Configuracoes().Geral().ModeloDFCodigo(), ASerie,
                            ANumInicial, ANumFinal);
    return true;
}

// Asks for distributed documents after a last NSU or for one NSU. The two wrappers below fill one
// of them and leave the other empty. A query by key is refused before the service is touched.
bool TVizeCTe::DistribuicaoDFe(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU,
                               const QString& ANSU, const QString& AchNFe) {
    if (!AchNFe.isEmpty()) {
        GerarException(
            QStringLiteral("Aguardando a SEFAZ implementar consulta pela chave, já existente para a NF-e."));
        return false;
    }
    TDistribuicaoDFe& dist = webServices_->DistribuicaoDFe();
    dist.cUFAutor = AcUFAutor;
    dist.CNPJCPF = ACNPJCPF;
    dist.ultNSU = AultNSU;
    dist.NSU = ANSU;
    // The service object is reused, so a key left in it from elsewhere is removed before the
    // request.
    dist.chCTe.clear();
    const bool ok = dist.Executar();
    if (!ok) GerarException(dist.Msg());
    return ok;
}

bool TVizeCTe::DistribuicaoDFePorUltNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& AultNSU) {
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, AultNSU, QString());
}

bool TVizeCTe::DistribuicaoDFePorNSU(int AcUFAutor, const QString& ACNPJCPF, const QString& ANSU) {
    return DistribuicaoDFe(AcUFAutor, ACNPJCPF, QString(), ANSU);
}

bool TVizeCTe::DistribuicaoDFePorChaveCTe(int, const QString&, const QString&) {
    GerarException(QStringLiteral("Aguardando a SEFAZ implementar esse recurso já existente para a NF-e."));
    return false;
}

// Mails the event request as XML with its printout attached. The caller's list of attachments is
// copied, because the PDF is added to it here.
void TVizeCTe::EnviarEmailEvento(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem,
                                 const QStringList* sCC, const QStringList* Anexos,
                                 const QStringList* sReplyTo) {
    QStringList anexos = Anexos ? *Anexos : QStringList();
    QBuffer xml;
    xml.open(QIODevice::ReadWrite);
    GravarStream(xml);
    // Must run before the next line: it raises when no DACTE is linked, and the printout it
    // produces is the one ArquivoPDF names.
    ImprimirEventoPDF();
    anexos << dacte_->ArquivoPDF;
    // The attachment is named after the first event, even when the request holds several.
    const QString id = evento_->Evento.Count() > 0 ? evento_->Evento[0].InfEvento.Id : QString();
    const QByteArray dados = xml.data();
    EnviarEmail(sPara, sAssunto, sMensagem, sCC, &anexos, &dados,
                SomenteDigitos(id) + QStringLiteral("-procEventoCTe.xml"), sReplyTo, nullptr);
}

// With a key, queries that key; without one, queries each document of the list and raises at the
// first failure, leaving the rest unasked.
bool TVizeCTe::Consultar(const QString& AChave, bool AExtrairEventos) {
    if (conhecimentos_->Count() == 0 && AChave.isEmpty())
        GerarException(QStringLiteral("ERRO: Nenhum CT-e ou Chave Informada!"));
    TCTeConsulta& consulta = webServices_->Consulta();
    auto executar = [&](const QString& chave) {
        consulta.SetCTeChave(chave);
        consulta.ExtrairEventos = AExtrairEventos;
        // A situation outside the known ones is the authority's answer, never a success, even
        // when the log handler takes the line.
        if (!consulta.Executar()) {
            bool tratado = false;
            FazerLog(QStringLiteral("ERRO: ") + consulta.Msg(), tratado);
            throw EVizeCTeException(consulta.Msg());
        }
    };
    if (!AChave.isEmpty()) {
        // A query by key empties the list first, so documents loaded earlier and references to
        // them are gone afterwards.
        conhecimentos_->Clear();
        executar(AChave);
    } else {
        for (int i = 0; i < conhecimentos_->Count(); ++i)
            executar(conhecimentos_->Items(i).NumID());
    }
    return true;
}

// The event and voiding printouts go through here, so a missing DACTE raises a clear message
// instead of being dereferenced.
TVizeCTeDACTEClass& TVizeCTe::DACTEExigido() const {
    if (!dacte_) throw EVizeCTeException(QStringLiteral("Componente DACTE não associado."));
    return *dacte_;
}

void TVizeCTe::ImprimirEvento() {
    DACTEExigido().ImprimirEVENTO(nullptr);
}
void TVizeCTe::ImprimirEventoPDF() {
    DACTEExigido().ImprimirEVENTOPDF(nullptr);
}
void TVizeCTe::ImprimirInutilizacao() {
    DACTEExigido().ImprimirINUTILIZACAO(nullptr);
}
void TVizeCTe::ImprimirInutilizacaoPDF() {
    DACTEExigido().ImprimirINUTILIZACAOPDF(nullptr);
}

// Writes the event request, generating it only when no text exists yet; later changes to the
// events need a new GerarXml to appear here. A QBuffer is emptied first, and it must be closed for
// setData to take effect. Any other device is written from its current position.
bool TVizeCTe::GravarStream(QIODevice& AStream) {
    if (evento_->XmlEnvio.isEmpty()) evento_->GerarXml();
    if (auto* b = qobject_cast<QBuffer*>(&AStream)) {
        b->close();
        b->setData(QByteArray());
        b->open(QIODevice::ReadWrite);
    }
    AStream.write(evento_->XmlEnvio.toUtf8());
    return true;
}

} // namespace qelt::fiscal::cte
