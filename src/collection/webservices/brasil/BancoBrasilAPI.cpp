/*
 * Builds the requests of the bank's collection API from the current title, the beneficiary data
 * and the web service configuration. The configured operation drives everything: DefinirURL picks
 * the path, and GerarDados picks the HTTP method and, for operations that send one, the JSON body.
 * Registration describes the whole title in CorpoInclusao, a change sends one instruction through
 * CorpoAlteracao, and a list query puts its filter in the address instead of a body. The title may
 * be null, as in a list query, so code that runs without one checks FTitulo first.
 */
#include "collection/webservices/brasil/BancoBrasilAPI.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/EnderecosBoletoWS.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_BancoBrasil_API, TRetornoEnvio_BancoBrasil_API, {cobBancoDoBrasilAPI});

namespace {

// Configuration section under which both the token address and the API host are looked up.
const QString kSecaoBBAPI = u"BancoBrasilAPI"_s;

// Lenient conversion: punctuation is dropped, so "1.234-5" gives 12345, and a text with no digits
// or too many for 64 bits gives 0 instead of an error.
qint64 InteiroDosDigitos(const QString& texto) {
    return StrToInt64Def(OnlyNumber(texto), 0);
}

// A number the API requires: a text without digits cannot be sent.
qint64 InteiroObrigatorio(const QString& texto) {
    bool ok = false;
    // The conversion fails on an empty digit string and on a value beyond 64 bits; both raise the
    // exception, where InteiroDosDigitos would quietly give 0.
    const qint64 v = OnlyNumber(texto).toLongLong(&ok);
    if (!ok) throw qelt::Exception(u"'%1' não é um valor inteiro válido"_s.arg(texto));
    return v;
}

// Shifts only a-z, whatever the locale; accented letters stay as they are, so "ação" becomes
// "AçãO".
QString MaiusculasAZ(QString texto) {
    for (QChar& c : texto)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    return texto;
}

// Upper case, keeping blanks, "-", ".", digits, A-Z and the accented upper-case vowels.
QString CampoUtilizacao(const QString& texto) {
    QString r;
    // Characters outside the accepted ranges are dropped, not replaced by a blank: "Nf 12/a"
    // becomes "NF 12A".
    for (const QChar c : texto.toUpper()) {
        const char16_t u = c.unicode();
        if (u == u' ' || u == u'-' || u == u'.' || (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') ||
            (u >= 0xC0 && u <= 0xC5) || (u >= 0xC8 && u <= 0xCF) || (u >= 0xD2 && u <= 0xD6) ||
            (u >= 0xD9 && u <= 0xDC))
            r += c;
    }
    // The cut comes before the trim, so leading blanks count towards the 30 characters and the
    // result can end up shorter than 30.
    return r.left(30).trimmed();
}

// Writes a number without needless decimals: 10.5 is formatted as "10.500000" and becomes "10.5",
// while 300 becomes "300." and then "300". The decimal point stops the loop, so zeros of the
// integer part are kept.
QString DecimalSimples(double v) {
    QString s = QString::number(v, 'f', 6);
    while (s.endsWith(u'0'))
        s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s;
}

// Middle part of the discount member names in a change: Nome("tipo", kOrdinais[0], "Desconto")
// gives "tipoPrimeiroDesconto".
const char* const kOrdinais[] = {"Primeiro", "Segundo", "Terceiro"};

// One discount of the title in a uniform shape, so the three can be handled in a loop. The amount
// is a value or a percentage depending on the type.
struct TDescontoTitulo {
    TVizeTipoDesconto tipo;
    double valor;
    QDate data;
};

// The result has three entries even when the title has no discounts, and callers filter the unused
// ones themselves. The order must match kOrdinais and gruposDesconto, which are read with the same
// index.
QList<TDescontoTitulo> Descontos(TVizeTitulo& t) {
    return {{t.TipoDesconto, t.ValorDesconto, t.DataDesconto},
            {t.TipoDesconto2, t.ValorDesconto2, t.DataDesconto2},
            {t.TipoDesconto3, t.ValorDesconto3, t.DataDesconto3}};
}

std::string Nome(const char* a, const char* b, const char* c = "") {
    return std::string(a) + b + c;
}

} // namespace

int CodigoTipoTituloBB(const QString& especie) {
    // The position in the list is the code, counted from 1: CH is 1, DM is 2 and PC is 22. An
    // entry inserted in the middle would shift the codes of those after it.
    static const QStringList especies = {u"CH"_s,  u"DM"_s,  u"DMI"_s, u"DS"_s,  u"DSI"_s, u"DR"_s,
                                         u"LC"_s,  u"NCC"_s, u"NCE"_s, u"NCI"_s, u"NCR"_s, u"NP"_s,
                                         u"NPR"_s, u"TM"_s,  u"TS"_s,  u"NS"_s,  u"RC"_s,  u"FAT"_s,
                                         u"ND"_s,  u"AP"_s,  u"ME"_s,  u"PC"_s};
    // The comparison is exact, so a lower-case "dm" is not found and reads as 0, while "17" passes
    // through as 17.
    const qsizetype i = especies.indexOf(especie);
    return i >= 0 ? int(i) + 1 : especie.toInt();
}

// Prepares the token address for the environment held by FOAuth, so that environment has to be set
// before this object is built. The Payload flag is switched on for homologation only.
TBoletoW_BancoBrasil_API::TBoletoW_BancoBrasil_API(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
    FPAccept = u"application/json"_s;
    const bool sandbox = FOAuth->Ambiente == tawsHomologacao;
    FOAuth->SetURL(
        ValorServicoWS(WebService(), kSecaoBBAPI, sandbox ? u"TokenHomologacao"_s : u"TokenProducao"_s) +
        u"/oauth/token"_s);
    FOAuth->Payload = sandbox;
}

// The header is rebuilt from GerarTokenAutenticacao on each call, so no token text is kept here
// beyond FPAuthorization.
void TBoletoW_BancoBrasil_API::DefinirAuthorization() {
    FPAuthorization = u"Authorization: Bearer "_s + GerarTokenAutenticacao();
}

void TBoletoW_BancoBrasil_API::DefinirContentType() {
    FPContentType = u"application/json"_s;
}

void TBoletoW_BancoBrasil_API::GerarHeader() {
    DefinirContentType();
    // DefinirURL takes the application key from CedenteWS and not from FPKeyUser, so clearing this
    // member does not affect the address.
    if (FTitulo) FPKeyUser.clear();
    if (!FBoleto->KeySoftwareHouse.isEmpty()) {
        // The parameters are cleared only when a partner key exists; without one the list is left
        // as it was.
        ClearHeaderParams();
        AddHeaderParam(u"x-bb-portal-devx-cnpj-parceiro"_s, FBoleto->KeySoftwareHouse);
    }
}

// Number of the title in the bank's own format, shared by the addresses and by
// numeroTituloCliente. Without a title it is empty, which suits the list query because its address
// does not use it.
QString TBoletoW_BancoBrasil_API::CampoNossoNumero() const {
    return FTitulo ? FBoleto->Banco().MontarCampoNossoNumero(FTitulo) : QString();
}

// Composes the address as host, path and query. K already opens the query with "?", so whatever is
// appended after it must begin with "&".
void TBoletoW_BancoBrasil_API::DefinirURL() {
    const TVizeWebService& ws = WebService();
    const QString B =
        HostServicoWS(ws, kSecaoBBAPI, ws.Ambiente == tawsProducao ? tawsProducao : tawsHomologacao) +
        u"/cobrancas/v2"_s;
    // The bank's production gateway takes the application key as gw-app-key; gw-dev-app-key
    // is the developer key of its homologation one.
    const QString K = (ws.Ambiente == tawsProducao ? u"?gw-app-key="_s : u"?gw-dev-app-key="_s) +
                      FBoleto->Cedente().CedenteWS().KeyUser;
    const QString N = CampoNossoNumero();
    const QString C = OnlyNumber(FBoleto->Cedente().Convenio);
    switch (ws.Operacao) {
    case tpInclui:
        FPURL = B + u"/boletos"_s + K;
        break;
    case tpAltera:
        FPURL = B + u"/boletos/"_s + N + K;
        break;
    case tpBaixa:
        FPURL = B + u"/boletos/"_s + N + u"/baixar"_s + K;
        break;
    // The filter is built here, so a missing mandatory field raises its exception while the
    // address is being defined, before GerarDados has any part in it.
    case tpConsulta: {
        const QString filtro = FiltroConsulta();
        FPURL = B + u"/boletos"_s + K + u'&' + filtro;
        break;
    }
    // The agreement number goes in the query because this GET has no body to carry it;
    // registration, change and write-off send it in the JSON instead.
    case tpConsultaDetalhe:
        FPURL = B + u"/boletos/"_s + N + K + u"&numeroConvenio="_s + C;
        break;
    case tpPIXCriar:
        FPURL = B + u"/boletos/"_s + N + u"/gerar-pix"_s + K;
        break;
    case tpPIXCancelar:
        FPURL = B + u"/boletos/"_s + N + u"/cancelar-pix"_s + K;
        break;
    case tpPIXConsultar:
        FPURL = B + u"/boletos/"_s + N + u"/pix"_s + K + u"&numeroConvenio="_s + C;
        break;
    case tpCancelar:
    case tpTicket:
        OperacaoNaoImplementada(ws.Operacao);
    }
}

// Chooses the HTTP method first and the body afterwards. The two switches must stay in step: an
// operation that sends a body needs a case in the second one, or it returns without setting
// FPDadosMsg.
void TBoletoW_BancoBrasil_API::GerarDados() {
    const TOperacao operacao = WebService().Operacao;
    // The method goes with the operation even for a list query without titles.
    switch (operacao) {
    case tpAltera:
        FMetodoHTTP = htPATCH;
        break;
    case tpConsulta:
    case tpConsultaDetalhe:
    case tpPIXConsultar:
        FMetodoHTTP = htGET;
        // The body is cleared here because these operations return below without writing one, and
        // text from an earlier request would otherwise remain.
        FPDadosMsg.clear();
        break;
    case tpCancelar:
    case tpTicket:
        if (FTitulo) OperacaoNaoImplementada(operacao);
        return;
    default:
        FMetodoHTTP = htPOST;
        break;
    }
    // The method is already set at this point; the bodies below dereference FTitulo and cannot be
    // built without it.
    if (!FTitulo) return;
    TJson corpo;
    switch (operacao) {
    case tpInclui:
        corpo = CorpoInclusao();
        break;
    case tpAltera:
        corpo = CorpoAlteracao();
        break;
    // The title is identified by the number in the address, so the body only has to name the
    // agreement.
    case tpBaixa:
    case tpPIXCriar:
    case tpPIXCancelar:
        corpo = TJson::object();
        corpo["numeroConvenio"] = InteiroDosDigitos(FBoleto->Cedente().Convenio);
        break;
    default:
        return;
    }
    FPDadosMsg = json::Compacto(corpo);
}

// Query string of the list request, without a leading "&". Without a filter object it is empty;
// with one, the situation, the branch and the account are mandatory and their absence raises
// EVizeBoletoWSException. Optional numbers count as not informed when they are zero or less.
QString TBoletoW_BancoBrasil_API::FiltroConsulta() const {
    const TVizeBoletoWSFiltroConsulta* f = WebService().Filtro();
    if (!f) return {};
    const TVizeCedente& cedente = FBoleto->Cedente();
    if (f->indicadorSituacao == isbNenhum)
        throw EVizeBoletoWSException(ClassName() +
                                     u" Obrigatório informar o indicadorSituacao diferente de isbNenhum. "_s);
    if (cedente.Agencia().isEmpty())
        throw EVizeBoletoWSException(ClassName() + u" Obrigatório informar o agenciaBeneficiario. "_s);
    if (cedente.Conta().isEmpty())
        throw EVizeBoletoWSException(ClassName() + u" Obrigatório informar o contaBeneficiario. "_s);
    QStringList p;
    // Only isbBaixado asks for written-off titles; other accepted values are sent as "A".
    p << u"indicadorSituacao="_s + (f->indicadorSituacao == isbBaixado ? u"B"_s : u"A"_s);
    if (f->contaCaucao > 0) p << u"contaCaucao="_s + QString::number(f->contaCaucao);
    p << u"agenciaBeneficiario="_s + OnlyNumber(cedente.Agencia());
    p << u"contaBeneficiario="_s + OnlyNumber(cedente.Conta());
    if (f->carteira > 0) p << u"carteiraConvenio="_s + QString::number(f->carteira);
    if (f->carteiraVariacao > 0) p << u"variacaoCarteiraConvenio="_s + QString::number(f->carteiraVariacao);
    if (f->modalidadeCobranca > 0) p << u"modalidadeCobranca="_s + QString::number(f->modalidadeCobranca);
    // The payer's document is sent split from its two check digits: 11122233344 gives
    // cpfPagador=111222333 and digitoCPFPagador=44. It stays text, so leading zeros survive. A
    // document of neither 11 nor 14 digits adds no filter.
    const QString pagador = OnlyNumber(f->cnpjCpfPagador);
    if (pagador.size() == 14)
        p << u"cnpjPagador="_s + pagador.left(12) << u"digitoCNPJPagador="_s + pagador.right(2);
    else if (pagador.size() == 11)
        p << u"cpfPagador="_s + pagador.left(9) << u"digitoCPFPagador="_s + pagador.right(2);
    // Each name is the suffix of a parameter pair, so "Registro" yields dataInicioRegistro and
    // dataFimRegistro. The pointers are borrowed from the filter, which keeps ownership.
    const struct {
        const TVizeDataPeriodo* periodo;
        const char16_t* nome;
    } periodos[] = {{f->dataVencimento.get(), u"Vencimento"},
                    {f->dataRegistro.get(), u"Registro"},
                    {f->dataMovimento.get(), u"Movimento"}};
    for (const auto& [periodo, nome] : periodos) {
        if (!periodo) continue;
        // The two ends are tested separately, so a period may be open on either side.
        if (periodo->DataInicio.isValid())
            p << u"dataInicio"_s + QString::fromUtf16(nome) + u'=' + json::DataPontos(periodo->DataInicio);
        if (periodo->DataFinal.isValid())
            p << u"dataFim"_s + QString::fromUtf16(nome) + u'=' + json::DataPontos(periodo->DataFinal);
    }
    if (f->codigoEstadoTituloCobranca > 0)
        p << u"codigoEstadoTituloCobranca="_s + QString::number(f->codigoEstadoTituloCobranca);
    if (f->boletoVencido != ibvNenhum)
        p << u"boletoVencido="_s + (f->boletoVencido == ibvSim ? u"S"_s : u"N"_s);
    if (f->indiceContinuidade > 0) p << u"indice="_s + DecimalSimples(f->indiceContinuidade);
    return p.join(u'&');
}

// Body of a registration. Besides reading the title it may write to it, since an empty CodigoMora
// is filled in from CodigoMoraJuros. Missing numeric data of the payer raises an exception, so no
// body is produced in that case.
TJson TBoletoW_BancoBrasil_API::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    const TVizeCedente& cedente = FBoleto->Cedente();
    TJson o = TJson::object();
    o["numeroConvenio"] = InteiroDosDigitos(cedente.Convenio);
    o["numeroCarteira"] = InteiroDosDigitos(t.Carteira());
    o["numeroVariacaoCarteira"] = InteiroDosDigitos(cedente.Modalidade);
    // A linked title (tcVinculada) is modality 4; other characteristics are sent as 1.
    o["codigoModalidade"] = cedente.CaracTitulo == tcVinculada ? 4 : 1;
    json::Add(o, "dataEmissao", json::DataPontos(t.DataDocumento));
    json::Add(o, "dataVencimento", json::DataPontos(t.Vencimento()));
    o["valorOriginal"] = t.ValorDocumento();
    o["valorAbatimento"] = t.ValorAbatimento;
    // Calendar days counted from the due date: due on the 10th with protest on the 15th gives 5.
    // Without a protest date the member is still sent, as 0.
    o["quantidadeDiasProtesto"] = t.DataProtesto().isValid() ? t.Vencimento().daysTo(t.DataProtesto()) : 0;
    // Acceptance after the due date is announced only together with its number of days, so both
    // members depend on the same limit date.
    if (t.DataLimitePagto.isValid()) {
        json::Add(o, "indicadorAceiteTituloVencido", u"S"_s);
        o["numeroDiasLimiteRecebimento"] = t.Vencimento().daysTo(t.DataLimitePagto);
    }
    json::Add(o, "codigoAceite", t.Aceite == atSim ? u"A"_s : u"N"_s);
    o["codigoTipoTitulo"] = CodigoTipoTituloBB(t.EspecieDoc);
    json::Add(o, "descricaoTipoTitulo", t.EspecieDoc);
    if (t.TipoPagamento == tpAceita_Qualquer_Valor)
        json::Add(o, "indicadorPermissaoRecebimentoParcial", u"S"_s);
    json::Add(o, "campoUtilizacaoBeneficiario", CampoUtilizacao(t.NumeroDocumento));
    // SeuNumero has priority and NumeroDocumento is the fallback. Blanks are trimmed before the
    // cut, so they do not use up the 15 characters.
    json::Add(o, "numeroTituloBeneficiario",
              MaiusculasAZ(t.SeuNumero.isEmpty() ? t.NumeroDocumento : t.SeuNumero).trimmed().left(15));
    json::Add(o, "numeroTituloCliente", CampoNossoNumero());
    QString mensagem;
    // The line breaks count towards the limit of 30: "PAGAR" and "HOJE" make 11 characters, two of
    // them the CR LF between them. The trim removes the break after the last line.
    for (const QString& linha : t.Mensagem)
        mensagem += linha + u"\r\n"_s;
    json::Add(o, "mensagemBloquetoOcorrencia", MaiusculasAZ(mensagem.trimmed().left(30)));

    const char* const gruposDesconto[] = {"desconto", "segundoDesconto", "terceiroDesconto"};
    const QList<TDescontoTitulo> descontos = Descontos(t);
    for (int n = 0; n < 3; ++n) {
        const TDescontoTitulo& d = descontos[n];
        // In a registration the date decides whether a discount exists, not the amount. A type
        // that is neither fixed value nor percentage sends only the type and the date.
        if (!d.data.isValid()) continue;
        TJson g = TJson::object();
        g["tipo"] = int(d.tipo);
        json::Add(g, "dataExpiracao", json::DataPontos(d.data));
        if (d.tipo == tdValorFixoAteDataInformada)
            g["valor"] = d.valor;
        else if (d.tipo == tdPercentualAteDataInformada)
            g["porcentagem"] = d.valor;
        o[gruposDesconto[n]] = g;
    }
    if (t.ValorMoraJuros > 0) {
        // The code already in the title wins; CodigoMoraJuros only fills an empty one. The derived
        // code is stored in the title, where CorpoAlteracao reads it without deriving it again.
        if (t.CodigoMora().isEmpty()) {
            switch (t.CodigoMoraJuros) {
            case cjValorDia:
                t.SetCodigoMora(u"1"_s);
                break;
            case cjTaxaMensal:
                t.SetCodigoMora(u"2"_s);
                break;
            case cjIsento:
                t.SetCodigoMora(u"3"_s);
                break;
            default:
                break;
            }
        }
        bool ok = false;
        // A code that is not a number becomes 3, the same code used for cjIsento, and is sent
        // without amount or rate. Code 1 sends ValorMoraJuros as an amount and 2 sends it as a
        // percentage.
        int tipo = t.CodigoMora().toInt(&ok);
        if (!ok) tipo = 3;
        TJson g = TJson::object();
        g["tipo"] = tipo;
        if (tipo == 1)
            g["valor"] = t.ValorMoraJuros;
        else if (tipo == 2)
            g["porcentagem"] = t.ValorMoraJuros;
        o["jurosMora"] = g;
    }
    if (t.DataMulta.isValid()) {
        // PercentualMulta holds an amount or a rate depending on MultaValorFixo: 2.00 is sent as
        // "valor" with type 1 when the flag is set and as "porcentagem" with type 2 otherwise.
        // Zero gives type 0, which carries neither date nor value.
        const int tipo = t.PercentualMulta == 0 ? 0 : t.MultaValorFixo ? 1 : 2;
        TJson g = TJson::object();
        g["tipo"] = tipo;
        if (tipo != 0) json::Add(g, "data", json::DataPontos(t.DataMulta));
        if (tipo == 1)
            g["valor"] = t.PercentualMulta;
        else if (tipo == 2)
            g["porcentagem"] = t.PercentualMulta;
        o["multa"] = g;
    }
    const TVizeSacado& s = t.Sacado;
    TJson pagador = TJson::object();
    // Eleven digits mean a CPF (1); any other length is sent as a CNPJ (2).
    pagador["tipoInscricao"] = OnlyNumber(s.CNPJCPF).size() == 11 ? 1 : 2;
    // The payer's document and postal code are mandatory, hence the strict conversion; the final
    // beneficiary below goes through the lenient one.
    pagador["numeroInscricao"] = InteiroObrigatorio(s.CNPJCPF);
    json::Add(pagador, "nome", s.NomeSacado);
    json::Add(pagador, "endereco", s.Logradouro + u' ' + s.Numero);
    pagador["cep"] = InteiroObrigatorio(s.CEP);
    json::Add(pagador, "cidade", s.Cidade);
    json::Add(pagador, "bairro", s.Bairro);
    json::Add(pagador, "uf", s.UF);
    o["pagador"] = pagador;
    if (!s.SacadoAvalista.CNPJCPF.isEmpty()) {
        TJson final = TJson::object();
        final["tipoInscricao"] = OnlyNumber(s.SacadoAvalista.CNPJCPF).size() == 11 ? 1 : 2;
        final["numeroInscricao"] = InteiroDosDigitos(s.SacadoAvalista.CNPJCPF);
        json::Add(final, "nome", s.SacadoAvalista.NomeAvalista);
        o["beneficiarioFinal"] = final;
    }
    if (t.DiasDeNegativacao() > 0) {
        o["quantidadeDiasNegativacao"] = t.DiasDeNegativacao();
        o["orgaoNegativador"] = StrToInt64Def(t.OrgaoNegativador, 0);
    }
    json::Add(o, "indicadorPix", cedente.CedenteWS().IndicadorPix ? u"S"_s : u"N"_s);
    return o;
}

// Body of a change. OcorrenciaOriginal.Tipo selects one instruction: an indicator "S" and, where
// the title has the data for it, a group with the new values. The indicator is set even when the
// group is left out, and an occurrence without a case sends only the agreement number.
TJson TBoletoW_BancoBrasil_API::CorpoAlteracao() {
    TVizeTitulo& t = *FTitulo;
    TJson o = TJson::object();
    o["numeroConvenio"] = InteiroDosDigitos(FBoleto->Cedente().Convenio);
    auto indicador = [&o](const char* nome) { json::Add(o, nome, u"S"_s); };
    const QList<TDescontoTitulo> descontos = Descontos(t);
    const bool algumDesconto = t.ValorDesconto != 0 || t.ValorDesconto2 != 0 || t.ValorDesconto3 != 0;
    // The discount groups of the change: per discount with an amount, its type, amount and date.
    auto grupoDescontos = [&](const char* prefValor, const char* prefPercentual, const char* prefData) {
        TJson g = TJson::object();
        for (int n = 0; n < 3; ++n) {
            const TDescontoTitulo& d = descontos[n];
            if (d.valor <= 0) continue;
            g[Nome("tipo", kOrdinais[n], "Desconto")] = int(d.tipo);
            if (d.tipo == tdValorFixoAteDataInformada)
                g[Nome(prefValor, kOrdinais[n], "Desconto")] = d.valor;
            else if (d.tipo == tdPercentualAteDataInformada)
                g[Nome(prefPercentual, kOrdinais[n], "Desconto")] = d.valor;
            // The temporary string lives until the end of this statement, so the pointer from
            // c_str() is valid during the call and must not be kept beyond it.
            json::Add(g, Nome(prefData, kOrdinais[n], "Desconto").c_str(), json::DataPontos(d.data));
        }
        return g;
    };
    const TVizeSacado& s = t.Sacado;
    switch (t.OcorrenciaOriginal.Tipo) {
    case toRemessaConcederAbatimento:
        indicador("indicadorIncluirAbatimento");
        if (t.ValorAbatimento > 0) o["abatimento"] = TJson{{"valorAbatimento", t.ValorAbatimento}};
        break;
    // Cancelling and changing a rebate share one indicator; a cancellation with a zero amount
    // sends the indicator alone.
    case toRemessaCancelarAbatimento:
    case toRemessaAlterarValorAbatimento:
        indicador("indicadorAlterarAbatimento");
        if (t.ValorAbatimento > 0)
            o["alteracaoAbatimento"] = TJson{{"novoValorAbatimento", t.ValorAbatimento}};
        break;
    case toRemessaConcederDesconto:
        indicador("indicadorAtribuirDesconto");
        if (algumDesconto) o["desconto"] = grupoDescontos("valor", "percentual", "data");
        break;
    case toRemessaAlterarVencimento:
        indicador("indicadorNovaDataVencimento");
        if (t.Vencimento().isValid()) {
            TJson g = TJson::object();
            json::Add(g, "novaDataVencimento", json::DataPontos(t.Vencimento()));
            o["alteracaoData"] = g;
        }
        break;
    case toRemessaProtestar:
        indicador("indicadorProtestar");
        if (t.DiasDeProtesto() > 0) o["protesto"] = TJson{{"quantidadeDiasProtesto", t.DiasDeProtesto()}};
        break;
    case toRemessaSustarProtesto:
        indicador("indicadorSustacaoProtesto");
        break;
    case toRemessaCancelarInstrucaoProtesto:
        indicador("indicadorCancelarProtesto");
        break;
    case toRemessaDispensarJuros:
        indicador("indicadorDispensarJuros");
        break;
    case toRemessaAlterarNomeEnderecoSacado: {
        indicador("indicadorAlterarEnderecoPagador");
        TJson g = TJson::object();
        json::Add(g, "enderecoPagador", s.Logradouro);
        json::Add(g, "bairroPagador", s.Bairro);
        json::Add(g, "cidadePagador", s.Cidade);
        json::Add(g, "UFPagador", s.UF);
        json::Add(g, "CEPPagador", s.CEP);
        o["alteracaoEndereco"] = g;
        break;
    }
    case toRemessaAlterarSeuNumero:
        indicador("indicadorAlterarSeuNumero");
        if (!t.SeuNumero.isEmpty()) {
            TJson g = TJson::object();
            json::Add(g, "codigoSeuNumero", t.SeuNumero);
            o["alteracaoSeuNumero"] = g;
        }
        break;
    case toRemessaCobrarJurosMora:
        indicador("indicadorCobrarJuros");
        if (t.ValorMoraJuros > 0) {
            bool ok = false;
            // The code is used as it stands in the title, and an empty or non-numeric one becomes
            // 3 without amount or rate.
            int tipo = t.CodigoMora().toInt(&ok);
            if (!ok) tipo = 3;
            TJson g = TJson::object();
            g["tipoJuros"] = tipo;
            if (tipo == 1)
                g["valorJuros"] = t.ValorMoraJuros;
            else if (tipo == 2)
                g["taxaJuros"] = t.ValorMoraJuros;
            o["juros"] = g;
        }
        break;
    case toRemessaAlterarMulta:
        indicador("indicadorCobrarMulta");
        if (t.DataMulta.isValid()) {
            // In a change a zero fine is type 3, whereas the registration uses 0; the two mappings
            // cannot be merged.
            const int tipo = t.PercentualMulta == 0 ? 3 : t.MultaValorFixo ? 1 : 2;
            TJson g = TJson::object();
            g["tipoMulta"] = tipo;
            json::Add(g, "dataInicioMulta", json::DataPontos(t.DataMulta));
            if (tipo == 1)
                g["valorMulta"] = t.PercentualMulta;
            else if (tipo == 2)
                g["taxaMulta"] = t.PercentualMulta;
            o["multa"] = g;
        }
        break;
    case toRemessaDispensarMulta:
        indicador("indicadorDispensarMulta");
        break;
    case toRemessaAlterarDesconto:
        indicador("indicadorAlterarDesconto");
        if (algumDesconto)
            o["alteracaoDesconto"] = grupoDescontos("novoValor", "novoPercentual", "novaDataLimite");
        break;
    case toRemessaNaoConcederDesconto:
        indicador("indicadorAlterarDataDesconto");
        if (t.DataDesconto.isValid() || t.DataDesconto2.isValid() || t.DataDesconto3.isValid()) {
            TJson g = TJson::object();
            // Only the dates are sent here, so an entry is chosen by its valid date and its amount
            // is ignored.
            for (int n = 0; n < 3; ++n)
                if (descontos[n].data.isValid())
                    json::Add(g, Nome("novaDataLimite", kOrdinais[n], "Desconto").c_str(),
                              json::DataPontos(descontos[n].data));
            o["alteracaoDataDesconto"] = g;
        }
        break;
    case toRemessaAlterarPrazoLimiteRecebimento: {
        indicador("indicadorAlterarPrazoBoletoVencido");
        // The absolute value makes the order of the two dates irrelevant: the 10th and the 25th of
        // a month give 15. Equal dates, or an invalid one, give 0 and no group.
        const qint64 dias = qAbs(t.DataLimitePagto.daysTo(t.Vencimento()));
        if (dias >= 1) o["alteracaoPrazo"] = TJson{{"quantidadeDiasAceite", dias}};
        break;
    }
    case toRemessaNegativacaoSemProtesto:
        indicador("indicadorNegativar");
        // The type is fixed at 1 for this instruction; only the number of days comes from the
        // title.
        if (t.DiasDeNegativacao() > 0)
            o["negativacao"] =
                TJson{{"quantidadeDiasNegativacao", t.DiasDeNegativacao()}, {"tipoNegativacao", 1}};
        break;
    case toRemessaAlteracaoValorNominal:
        indicador("indicadorNovoValorNominal");
        if (t.ValorDocumento() != 0) {
            TJson g = TJson::object();
            if (t.ValorDocumento() > 0) g["novoValorNominal"] = t.ValorDocumento();
            o["alteracaoValor"] = g;
        }
        break;
    default:
        break;
    }
    return o;
}

} // namespace qelt::collection::webservices
