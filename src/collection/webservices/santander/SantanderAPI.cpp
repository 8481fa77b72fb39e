/*
 * Turns a title and the account settings into HTTP requests to the bank's collection API.
 * DefinirURL chooses the address and GerarDados the verb and JSON body, both from the configured
 * operation, so their switches have to be changed together. The registration and change bodies
 * share Desconto and the small converters at the top, some of which throw on terms the bodies
 * cannot express. Enviar wraps the inherited send: for a detail query it alters the Pix flag and
 * the situation filter between sends, because DefinirURL reads them, and it leaves the answers
 * joined in one JSON array.
 */
#include "collection/webservices/santander/SantanderAPI.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/EnderecosBoletoWS.h"
#include "platform/os/Relogio.h"

#include <QUrl>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_Santander_API, TRetornoEnvio_Santander_API, {cobSantander}, 1);

namespace {

const QString kSecaoSantanderAPI = u"SantanderAPI"_s;

// Money and rates travel as texts with two decimals.
QString SantanderDecimal(double valor) {
    // The value is rounded, not cut: 10 gives "10.00" and 1.239 gives "1.24". The decimal mark is
    // a point whatever the machine's locale.
    return QString::number(valor, 'f', 2).replace(u',', u'.');
}

// An invalid date gives an empty text, as QDate formats it.
QString SantanderData(const QDate& data) {
    return data.toString(u"yyyy-MM-dd"_s);
}

// Expects digits only, as OnlyNumber leaves them. A CPF has 11 digits and a CNPJ 14, but a CPF
// with its punctuation is also 14 characters long and would pass for a CNPJ. An empty text counts
// as CPF.
QString SantanderTipoDocumento(const QString& digitos) {
    return digitos.size() > 11 ? u"CNPJ"_s : u"CPF"_s;
}

// Case and outer spaces do not matter: " dm " becomes DUPLICATA_MERCANTIL. An unlisted or empty
// kind is sent as OUTROS rather than refused.
QString SantanderEspecie(const QString& especie) {
    const QString e = especie.trimmed().toUpper();
    if (e == u"DM") return u"DUPLICATA_MERCANTIL"_s;
    if (e == u"NP") return u"NOTA_PROMISSORIA"_s;
    if (e == u"NS") return u"DUPLICATA_SERVICO"_s;
    if (e == u"REC") return u"RECIBO"_s;
    return u"OUTROS"_s;
}

// Unlike the document kind, an unlisted discount type stops the request with an exception: a near
// match would change what the payer owes.
QString SantanderModalidadeDesconto(TVizeTipoDesconto tipo) {
    switch (tipo) {
    case tdNaoConcederDesconto:
        return u"ISENTO"_s;
    case tdValorFixoAteDataInformada:
        return u"VALOR_DATA_FIXA"_s;
    case tdValorAntecipacaoDiaCorrido:
        return u"VALOR_DIA_CORRIDO"_s;
    case tdValorAntecipacaoDiaUtil:
        return u"VALOR_DIA_UTIL"_s;
    default:
        throw qelt::Exception(u"Modalidade de desconto não permitida"_s);
    }
}

// EVP is the Pix term for a random key. An unlisted type yields an empty text, and CorpoInclusao
// leaves the key out for tchNenhuma before calling this.
QString SantanderTipoChave(TVizePIXTipoChave tipo) {
    switch (tipo) {
    case tchEmail:
        return u"EMAIL"_s;
    case tchCPF:
        return u"CPF"_s;
    case tchCNPJ:
        return u"CNPJ"_s;
    case tchCelular:
        return u"CELULAR"_s;
    case tchAleatoria:
        return u"EVP"_s;
    default:
        return {};
    }
}

// The bodies carry a fine only as finePercentage, so a fixed amount of 5.00 would be taken as 5%.
// Callers run this check before writing the field.
void SantanderMultaPercentual(const TVizeTitulo& t) {
    if (t.MultaValorFixo) throw qelt::Exception(u"Permitido multa apenas como percentual!"_s);
}

} // namespace

TBoletoW_Santander_API::TBoletoW_Santander_API(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
    FPAccept.clear();
    // The token address is worked out once, from the environment FOAuth holds at this moment,
    // while DefinirURL reads the environment from the settings each time it runs.
    FOAuth->SetURL(Host(FOAuth->Ambiente) + u"/auth/oauth/v2/token"_s);
    FOAuth->Payload = true;
}

// The sandbox has its host; production and homologation share the production one.
QString TBoletoW_Santander_API::Host(TTipoAmbienteWS ambiente) const {
    return ValorServicoWS(WebService(), kSecaoSantanderAPI,
                          ambiente == tawsSandBox ? u"Sandbox"_s : u"Producao"_s);
}

// The date comes from the clock FBoletoWS supplies. Conversion to local time has to precede
// dropping the hour: 01:30 UTC is still the previous day at UTC-3.
QDate TBoletoW_Santander_API::Hoje() const {
    return FBoletoWS->Relogio().Agora().toLocalTime().date();
}

void TBoletoW_Santander_API::DefinirAuthorization() {
    FPAuthorization = u"Authorization: Bearer "_s + GerarTokenAutenticacao();
}

void TBoletoW_Santander_API::DefinirContentType() {
    FPContentType = u"application/json"_s;
}

QString TBoletoW_Santander_API::GerarTokenAutenticacao() {
    // Set again right before the inherited call, so the token request uses it even if the flag
    // changed after construction.
    FOAuth->Payload = true;
    return TBoletoWSREST::GerarTokenAutenticacao();
}

// A secret a&b+c travels as a%26b%2Bc; raw, the & would end the field and the + would be read as a
// space.
void TBoletoW_Santander_API::DefinirParamOAuth() {
    const TVizeCedenteWS& c = FBoleto->Cedente().CedenteWS();
    // Encoded: the credentials travel in a form body.
    FParamsOAuth = u"grant_type=client_credentials&client_id="_s +
                   QString::fromLatin1(QUrl::toPercentEncoding(c.ClientID)) + u"&client_secret="_s +
                   QString::fromLatin1(QUrl::toPercentEncoding(c.ClientSecret));
}

void TBoletoW_Santander_API::GerarHeader() {
    // Starts from an empty list so that parameters do not pile up when the header is built again
    // on the same object.
    ClearHeaderParams();
    AddHeaderParam(u"Accept-Encoding"_s, u"gzip, deflate, compress"_s);
    DefinirContentType();
    if (FTitulo) FPIdentificador = u"X-Application-Key: "_s + FBoleto->Cedente().CedenteWS().ClientID;
}

// Used for the detail query address only; the JSON bodies send NossoNumero() unaltered.
QString TBoletoW_Santander_API::NossoNumeroConsulta() const {
    QString nn = FTitulo ? FTitulo->NossoNumero() : QString();
    if (WebService().Ambiente == tawsSandBox) {
        while (nn.startsWith(u'0'))
            nn.remove(0, 1);
        nn = nn.leftJustified(8, u'0', true);
    }
    return nn;
}

void TBoletoW_Santander_API::DefinirURL() {
    const TVizeWebService& ws = WebService();
    const QString base = Host(ws.Ambiente) + u"/collection_bill_management/v2"_s;
    const QString workspace = u"/workspaces/"_s + FBoleto->Cedente().CedenteWS().KeyUser + u"/bank_slips"_s;
    switch (ws.Operacao) {
    // One address serves all three; GerarDados tells them apart by POST or PATCH and by the body.
    case tpInclui:
    case tpAltera:
    case tpBaixa:
        FPURL = base + workspace;
        break;
    case tpConsultaDetalhe: {
        const QString convenio = FBoleto->Cedente().Convenio;
        const QString nn = NossoNumeroConsulta();
        const TVizeBoletoWSFiltroConsulta* filtro = ws.Filtro();
        // The Pix flag is tested before the filter, so while it is on the filter has no effect.
        // Enviar switches it off to reach the other two addresses. With agreement 123 and number
        // 456 they end in /bills/123.456?tipoConsulta=bankslip,
        // /bills/123.456?tipoConsulta=settlement and /bills?beneficiaryCode=123&bankNumber=456.
        if (FBoleto->Cedente().CedenteWS().IndicadorPix)
            FPURL = base + u"/bills/"_s + convenio + u'.' + nn + u"?tipoConsulta=bankslip"_s;
        else if (filtro && filtro->indicadorSituacao == isbBaixado)
            FPURL = base + u"/bills/"_s + convenio + u'.' + nn + u"?tipoConsulta=settlement"_s;
        else
            FPURL = base + u"/bills?beneficiaryCode="_s + convenio + u"&bankNumber="_s + nn;
        break;
    }
    default:
        OperacaoNaoImplementada(ws.Operacao);
    }
}

void TBoletoW_Santander_API::GerarDados() {
    const TOperacao operacao = WebService().Operacao;
    FPDadosMsg.clear();
    // Every body below dereferences FTitulo, so a request without a title ends here with an empty
    // body and the verb untouched. The list query is reported as not implemented.
    if (!FTitulo) {
        if (operacao == tpConsulta) MetodoNaoImplementado(u"LerListaRetorno"_s);
        return;
    }
    switch (operacao) {
    case tpInclui:
        FMetodoHTTP = htPOST;
        FPDadosMsg = json::Compacto(CorpoInclusao());
        break;
    case tpAltera:
        FMetodoHTTP = htPATCH;
        FPDadosMsg = json::Compacto(CorpoAlteracao());
        break;
    // A write-off is a PATCH that names the slip and carries a command, with none of its terms.
    case tpBaixa: {
        FMetodoHTTP = htPATCH;
        TJson o = TJson::object();
        json::Add(o, "covenantCode", FBoleto->Cedente().Convenio);
        json::Add(o, "bankNumber", FTitulo->NossoNumero());
        json::Add(o, "operation", u"BAIXAR"_s);
        FPDadosMsg = json::Compacto(o);
        break;
    }
    // The query is wholly in the address, so the body stays empty as cleared above.
    case tpConsultaDetalhe:
        FMetodoHTTP = htGET;
        break;
    default:
        OperacaoNaoImplementada(operacao);
    }
}

// Builds the discount object with up to three steps, one for each valid limit date. With isento
// the dates are kept but each value is "0.00", which is how CorpoAlteracao withdraws a discount
// already granted.
TJson TBoletoW_Santander_API::Desconto(bool isento) const {
    const TVizeTitulo& t = *FTitulo;
    TJson o = TJson::object();
    QString valores[3];
    // Captures valores by reference, so a value has to be stored before the call that sends it.
    auto limite = [&o, &valores](const char* nome, int i, const QDate& data) {
        TJson d = TJson::object();
        json::Add(d, "value", valores[i]);
        json::Add(d, "limitDate", SantanderData(data));
        o[nome] = d;
    };
    if (isento) valores[0] = valores[1] = valores[2] = u"0.00"_s;
    if (t.DataDesconto.isValid()) {
        if (!isento) {
            const std::pair<TVizeTipoDesconto, double> pares[] = {{t.TipoDesconto, t.ValorDesconto},
                                                                  {t.TipoDesconto2, t.ValorDesconto2},
                                                                  {t.TipoDesconto3, t.ValorDesconto3}};
            // A step marked as no discount is sent as "0.00" even if the title still holds an
            // amount for it.
            for (int i = 0; i < 3; ++i)
                valores[i] =
                    pares[i].first == tdNaoConcederDesconto ? u"0.00"_s : SantanderDecimal(pares[i].second);
        }
        // One type covers the whole object and comes from the first discount; TipoDesconto2 and
        // TipoDesconto3 only decide whether their values are zeroed.
        json::Add(o, "type", isento ? u"ISENTO"_s : SantanderModalidadeDesconto(t.TipoDesconto));
        limite("discountOne", 0, t.DataDesconto);
    }
    if (t.DataDesconto2.isValid()) limite("discountTwo", 1, t.DataDesconto2);
    if (t.DataDesconto3.isValid()) limite("discountThree", 2, t.DataDesconto3);
    return o;
}

// Builds the registration body from the title, the payer and the account. Fines and interest the
// API cannot take throw here, so no body is produced for them.
TJson TBoletoW_Santander_API::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    const TVizeCedente& cedente = FBoleto->Cedente();
    const TVizeWebService& ws = WebService();
    const QString nn = t.NossoNumero();
    TJson o = TJson::object();
    // The bank number doubles as the request's own sequence code, so both fields hold the same
    // text.
    json::Add(o, "nsuCode", nn);
    // Homologation uses the production host, so this field is what marks its registrations as
    // tests.
    json::Add(o, "environment", ws.Ambiente == tawsHomologacao ? u"TESTE"_s : u"PRODUCAO"_s);
    json::Add(o, "nsuDate", SantanderData(Hoje()));
    json::Add(o, "covenantCode", cedente.Convenio);
    json::Add(o, "bankNumber", nn);
    json::Add(o, "clientNumber", t.NumeroDocumento);
    json::Add(o, "dueDate", SantanderData(t.Vencimento()));
    // The issue date sent is today's, not a date read from the title.
    json::Add(o, "issueDate", SantanderData(Hoje()));
    json::Add(o, "nominalValue", SantanderDecimal(t.ValorDocumento()));

    const TVizeSacado& s = t.Sacado;
    // Punctuation is stripped first because the document type is derived from the length.
    const QString documento = OnlyNumber(s.CNPJCPF);
    // Restores leading zeros lost in numeric storage before the split: 1310100 becomes 01310100
    // and is sent as 01310-100. Without the padding the hyphen would fall one digit late.
    const QString cep = PadLeft(OnlyNumber(s.CEP), 8, u'0').left(8);
    TJson pagador = TJson::object();
    json::Add(pagador, "name", s.NomeSacado.left(40));
    json::Add(pagador, "documentType", SantanderTipoDocumento(documento));
    json::Add(pagador, "documentNumber", documento);
    // Trimmed after the cut, so neither a missing number nor a cut at a space leaves a trailing
    // blank.
    json::Add(pagador, "address", (s.Logradouro + u' ' + s.Numero).left(40).trimmed());
    json::Add(pagador, "neighborhood", s.Bairro.left(30));
    json::Add(pagador, "city", s.Cidade.left(20));
    json::Add(pagador, "state", s.UF);
    json::Add(pagador, "zipCode", cep.left(5) + u'-' + cep.mid(5));
    o["payer"] = pagador;
    const QString avalista = OnlyNumber(s.SacadoAvalista.CNPJCPF);
    // The guarantor's document decides whether this object exists; a name alone does not create
    // it.
    if (!avalista.isEmpty()) {
        TJson b = TJson::object();
        json::Add(b, "name", s.SacadoAvalista.NomeAvalista);
        json::Add(b, "documentType", SantanderTipoDocumento(avalista));
        json::Add(b, "documentNumber", avalista);
        o["beneficiary"] = b;
    }
    json::Add(o, "documentKind", SantanderEspecie(t.EspecieDoc));
    if (t.ValorDesconto > 0) o["discount"] = Desconto(false);
    if (t.PercentualMulta > 0) {
        SantanderMultaPercentual(t);
        json::Add(o, "finePercentage", SantanderDecimal(t.PercentualMulta));
        // Days between the due date and the fine date: due on the 10th with a fine from the 12th
        // gives "2". Without a fine date it is "0".
        json::Add(o, "fineQuantityDays",
                  t.DataMulta.isValid() ? QString::number(qAbs(t.Vencimento().daysTo(t.DataMulta))) : u"0"_s);
    } else {
        json::Add(o, "finePercentage", u"0.00"_s);
        json::Add(o, "fineQuantityDays", u"0"_s);
    }
    // ValorMoraJuros is sent as a percentage, so codes that give it another meaning, such as an
    // amount per day, have to be refused before the field is written.
    if (t.CodigoMoraJuros != cjTaxaMensal && t.CodigoMoraJuros != cjIsento)
        throw qelt::Exception(u"Permitido apenas taxa mensal de juros"_s);
    json::Add(o, "interestPercentage", SantanderDecimal(t.ValorMoraJuros));
    if (t.ValorAbatimento > 0) json::Add(o, "deductionValue", SantanderDecimal(t.ValorAbatimento));
    // Zero days means no protest; the day count is then left out instead of being sent as "0".
    if (t.DiasDeProtesto() != 0) {
        json::Add(o, "protestType", t.TipoDiasProtesto() == diUteis ? u"DIAS_UTEIS"_s : u"DIAS_CORRIDOS"_s);
        json::Add(o, "protestQuantityDays", QString::number(t.DiasDeProtesto()));
    } else {
        json::Add(o, "protestType", u"SEM_PROTESTO"_s);
    }
    // Sent only when the write-off date falls after the due date: 30 days later gives "30", while
    // the same day or an earlier one leaves the field out.
    if (t.DataBaixa.isValid() && t.DataBaixa > t.Vencimento())
        json::Add(o, "writeOffQuantityDays", QString::number(t.Vencimento().daysTo(t.DataBaixa)));
    json::Add(o, "paymentType", u"REGISTRO"_s);
    const TVizeBoletoChavePIX& pix = cedente.PIX;
    if (pix.TipoChavePIX != tchNenhuma) {
        TJson k = TJson::object();
        json::Add(k, "type", SantanderTipoChave(pix.TipoChavePIX));
        json::Add(k, "dictKey", pix.Chave);
        o["key"] = k;
    }
    // The title may have no QR code, hence the pointer test before txId is read.
    if (const TVizeBoletoPIXQRCode* qr = t.QrCode(); qr && !qr->txId.isEmpty())
        json::Add(o, "txId", qr->txId);
    if (!t.Mensagem.isEmpty()) {
        TJson linhas = TJson::array();
        // toStdString() gives UTF-8, the encoding the JSON library requires, so accented text
        // survives.
        for (const QString& l : t.Mensagem)
            linhas.push_back(l.toStdString());
        o["messages"] = linhas;
    }
    return o;
}

// The body names the slip and adds just the field or command of the title's occurrence, so other
// edits made to the title are not sent. A new occurrence needs its own case, since the default
// adds nothing.
TJson TBoletoW_Santander_API::CorpoAlteracao() {
    TVizeTitulo& t = *FTitulo;
    TJson o = TJson::object();
    json::Add(o, "covenantCode", FBoleto->Cedente().Convenio);
    json::Add(o, "bankNumber", t.NossoNumero());
    switch (t.OcorrenciaOriginal.Tipo) {
    case toRemessaConcederAbatimento:
        json::Add(o, "deductionValue", SantanderDecimal(t.ValorAbatimento));
        break;
    case toRemessaCancelarAbatimento:
        json::Add(o, "deductionValue", u"0.00"_s);
        break;
    case toRemessaConcederDesconto:
    case toRemessaAlterarDesconto:
        o["discount"] = Desconto(false);
        break;
    case toRemessaNaoConcederDesconto:
        o["discount"] = Desconto(true);
        break;
    case toRemessaAlterarVencimento:
        json::Add(o, "dueDate", SantanderData(t.Vencimento()));
        break;
    case toRemessaProtestar:
        json::Add(o, "operation", u"PROTESTAR"_s);
        break;
    case toRemessaSustarProtesto:
        json::Add(o, "operation", u"BAIXAR"_s);
        break;
    case toRemessaCancelarInstrucaoProtesto:
        json::Add(o, "operation", u"CANCELAR_PROTESTO"_s);
        break;
    case toRemessaDispensarJuros:
        json::Add(o, "interestPercentage", u"0.00"_s);
        break;
    case toRemessaAlterarSeuNumero:
        json::Add(o, "clientNumber", t.NumeroDocumento);
        break;
    case toRemessaAlterarNumeroDiasProtesto:
        json::Add(o, "protestQuantityDays", QString::number(t.DiasDeProtesto()));
        break;
    case toRemessaAlterarMulta:
        // A zero percentage adds no fine fields; removing a fine has its own occurrence,
        // toRemessaDispensarMulta, which sends "0.00".
        if (t.PercentualMulta > 0) {
            SantanderMultaPercentual(t);
            json::Add(o, "finePercentage", SantanderDecimal(t.PercentualMulta));
            json::Add(o, "FineDate", SantanderData(t.DataMulta));
        }
        break;
    case toRemessaDispensarMulta:
        json::Add(o, "finePercentage", u"0.00"_s);
        break;
    default:
        break;
    }
    return o;
}

// Sends once, and for a detail query up to twice more. With the Pix flag on, the order is slip
// data, bill search, then settlement if the first answer shows the title paid or written off; with
// it off, the bill search comes first. LerDetalhe picks answers by this position, so the order has
// to be kept.
bool TBoletoW_Santander_API::Enviar() {
    TVizeWebService& ws = WebService();
    TVizeCedenteWS& credenciais = FBoleto->Cedente().CedenteWS();
    TVizeBoletoWSFiltroConsulta* filtro = ws.Filtro();
    bool result = TBoletoWSREST::Enviar();
    // The answer is copied now because a later send replaces FRetornoWS. The bracket is opened for
    // a single answer too, as LerRetorno accepts nothing but an array.
    QString respostas = u"[ "_s + FRetornoWS;
    if (ws.Operacao == tpConsultaDetalhe && FTitulo) {
        const bool pixAntes = credenciais.IndicadorPix;
        // Kept apart so that the settlement test below looks at the first answer and not at the
        // one a later step leaves in FRetornoWS.
        const QString primeira = FRetornoWS.toUpper();
        // The settings a step changes are given back also when it fails.
        auto passo = [&](TVizeIndicadorSituacaoBoleto situacao, bool pixDepois, bool& resultado) {
            // Off for the length of the send, or DefinirURL would choose the slip data address
            // again and ignore the filter.
            credenciais.IndicadorPix = false;
            if (filtro) filtro->indicadorSituacao = situacao;
            try {
                resultado = TBoletoWSREST::Enviar();
            } catch (...) {
                credenciais.IndicadorPix = pixDepois;
                if (filtro) filtro->indicadorSituacao = isbNenhum;
                throw;
            }
            credenciais.IndicadorPix = pixDepois;
            // Reached only if the send did not throw, so a failed step adds no stray comma to the
            // array.
            respostas += u',' + FRetornoWS;
        };
        if (pixAntes) {
            bool ignorado = false;
            // The outcome of this extra request is dropped; result still holds that of the first.
            passo(isbNenhum, true, ignorado);
        }
        // A plain text search over the whole upper-cased answer, not over one field.
        if (primeira.contains(u"LIQUIDADO"_s) || primeira.contains(u"BAIXADO"_s)) {
            // The settlement request decides the final result, replacing that of the first send.
            passo(isbBaixado, pixAntes, result);
            // On success the step leaves its situation in the filter; it is cleared here so the
            // next query does not go to the settlement address.
            if (filtro) filtro->indicadorSituacao = isbNenhum;
        }
    }
    FRetornoWS = respostas + u"  ]"_s;
    return result;
}

} // namespace qelt::collection::webservices
