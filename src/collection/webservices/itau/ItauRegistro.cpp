/*
 * Registers a title through the bank's registration service and reads the answer back. The
 * constructor fixes the token address, GerarHeader and DefinirAuthorization build the header
 * lines, DefinirURL sets the address, and GerarDados checks the operation and sends the body
 * assembled by CorpoInclusao. That body is built from FTitulo and the beneficiary in FBoleto, with
 * amounts and rates written by the shared itau::Valor17 and itau::Percentual12. TRetornoEnvio_Itau
 * then takes the JSON answer either as title data or as an error with details, depending on
 * whether codigo or mensagem holds text.
 */
#include "collection/webservices/itau/ItauRegistro.h"

#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/BancosRestWS.h"
#include "collection/webservices/BoletoWSDispatcher.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/EnderecosBoletoWS.h"
#include "collection/webservices/itau/ItauAPI.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

QELT_REGISTRAR_BANCO_WS(TBoletoW_Itau, TRetornoEnvio_Itau, {cobItau});

namespace {
namespace itau_reg {

// Section name under which both the token address and the service address are looked up.
const QString kSecao = u"Itau"_s;

// Translates the title's document kind into the bank's two-digit code, ignoring letter case: "dm"
// gives "01". A kind not in the table, or an empty one, gives "99". The table is built once, on
// the first call.
QString Especie(const QString& especie) {
    static const QHash<QString, QString> tabela = {
        {u"DM"_s, u"01"_s}, {u"NP"_s, u"02"_s}, {u"NS"_s, u"03"_s}, {u"CS"_s, u"04"_s}, {u"REC"_s, u"05"_s},
        {u"LC"_s, u"09"_s}, {u"DS"_s, u"08"_s}, {u"ND"_s, u"13"_s}, {u"PS"_s, u"17"_s}, {u"BP"_s, u"18"_s}};
    return tabela.value(especie.toUpper(), u"99"_s);
}

// Kinds of discount sent as an amount; the others as a rate.
bool DescontoEmValor(TVizeTipoDesconto tipo) {
    return tipo == tdValorFixoAteDataInformada || tipo == tdValorAntecipacaoDiaCorrido ||
           tipo == tdValorAntecipacaoDiaUtil;
}

// Builds one entry of grupo_desconto. Without a valid date only the kind is sent; with one, the
// value goes either as an amount or as a rate, not both. An amount of 10.50 becomes
// "00000000000001050" and a rate of 2.5 becomes "000000250000".
TJson Desconto(TVizeTipoDesconto tipo, const QDate& data, double valor) {
    TJson g = TJson::object();
    g["tipo_desconto"] = int(tipo);
    if (data.isValid()) {
        json::Add(g, "data_desconto", DataISO(data));
        if (DescontoEmValor(tipo))
            json::Add(g, "valor_desconto", itau::Valor17(valor));
        else
            json::Add(g, "percentual_desconto", itau::Percentual12(valor));
    }
    return g;
}

} // namespace itau_reg
} // namespace

TBoletoW_Itau::TBoletoW_Itau(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
    FPAccept = u"application/vnd.itau"_s;
    FOAuth->SetURL(ValorServicoWS(WebService(), itau_reg::kSecao, u"Token"_s) + u"/identity/connect/token"_s);
    FOAuth->Payload = true;
}

void TBoletoW_Itau::DefinirContentType() {
    FPContentType.clear();
    // The request goes without a content type: the empty line keeps the transport's default off.
    FPHeaders = QStringList{u"Content-Type:"_s};
}

void TBoletoW_Itau::GerarHeader() {
    DefinirContentType();
    FPKeyUser = u"itau-chave: "_s + FBoleto->Cedente().CedenteWS().KeyUser;
    // The identifier line is the beneficiary's CNPJ or CPF reduced to digits, and it is set only
    // while a title is being sent.
    if (FTitulo) FPIdentificador = u"identificador: "_s + OnlyNumber(FBoleto->Cedente().CNPJCPF());
}

void TBoletoW_Itau::DefinirAuthorization() {
    // The base token step raises when no token comes: nothing goes out with an empty line.
    FPAuthorization = u"access_token: "_s + GerarTokenAutenticacao();
}

void TBoletoW_Itau::DefinirURL() {
    // No branch on the environment here: CorpoInclusao tells the bank which one is meant through
    // tipo_ambiente.
    FPURL = ValorServicoWS(WebService(), itau_reg::kSecao, u"Producao"_s) +
            u"/router-gateway-app/public/codigo_barras/registro"_s;
}

void TBoletoW_Itau::GerarDados() {
    // Only registrations: a list query without titles is refused before anything is sent.
    const TOperacao operacao = WebService().Operacao;
    if (operacao != tpInclui) OperacaoNaoImplementada(operacao);
    // Without a title the method and body stay as they were; CorpoInclusao dereferences FTitulo
    // and must not be reached with null.
    if (!FTitulo) return;
    FMetodoHTTP = htPOST;
    FPDadosMsg = json::Compacto(CorpoInclusao());
}

// Builds the whole registration body. Expects FTitulo to be set, and changes the title on the way,
// since DefinirCodigoMora is given the title itself. Raises an exception when the wallet is not a
// whole number, so no body results in that case.
TJson TBoletoW_Itau::CorpoInclusao() {
    TVizeTitulo& t = *FTitulo;
    const TVizeCedente& c = FBoleto->Cedente();
    TJson o = TJson::object();
    // 2 stands for production and 1 for the other environments.
    o["tipo_ambiente"] = WebService().Ambiente == tawsProducao ? 2 : 1;
    o["tipo_registro"] = 1;
    o["tipo_cobranca"] = 1;
    json::Add(o, "tipo_produto", u"00006"_s);
    json::Add(o, "subproduto", u"00008"_s);
    TJson beneficiario = TJson::object();
    json::Add(beneficiario, "cpf_cnpj_beneficiario", OnlyNumber(c.CNPJCPF()));
    json::Add(beneficiario, "agencia_beneficiario", c.Agencia());
    // The account is filled with zeros on the left to 7 digits: "12345" goes out as "0012345". Its
    // check digit travels in a field of its own.
    json::Add(beneficiario, "conta_beneficiario", PadLeft(c.Conta(), 7, u'0'));
    json::Add(beneficiario, "digito_verificador_conta_beneficiario", c.ContaDigito);
    o["beneficiario"] = beneficiario;
    // The debit group exists only when the title names a settlement branch; its account and digit
    // are given no value.
    if (!t.Liquidacao.Agencia.isEmpty()) {
        TJson debito = TJson::object();
        json::Add(debito, "agencia_debito", t.Liquidacao.Agencia);
        json::Add(debito, "conta_debito", {});
        json::Add(debito, "digito_verificador_conta_debito", {});
        o["debito"] = debito;
    }
    json::Add(o, "identificador_titulo_empresa", t.NumeroDocumento);
    json::Add(o, "uso_banco", {});
    json::Add(o, "titulo_aceite", u"S"_s);
    const TVizeSacado& s = t.Sacado;
    TJson pagador = TJson::object();
    json::Add(pagador, "cpf_cnpj_pagador", OnlyNumber(s.CNPJCPF));
    json::Add(pagador, "nome_pagador", s.NomeSacado.left(30));
    // The street is cut to 40 characters before the number is joined, so a long street name cannot
    // push the number out. The trim removes the space left when there is no number.
    json::Add(pagador, "logradouro_pagador", (s.Logradouro.left(40) + u' ' + s.Numero).trimmed());
    json::Add(pagador, "bairro_pagador", s.Bairro.left(15));
    json::Add(pagador, "cidade_pagador", s.Cidade.left(20));
    json::Add(pagador, "uf_pagador", s.UF);
    // Punctuation goes first and zeros are added after: "1310-100" becomes "01310100".
    json::Add(pagador, "cep_pagador", PadLeft(OnlyNumber(s.CEP), 8, u'0'));
    if (!s.Email.isEmpty()) {
        TJson email = TJson::object();
        json::Add(email, "email_pagador", s.Email);
        // The e-mail group is an array even though it holds a single address.
        pagador["grupo_email_pagador"] = TJson::array({email});
    }
    o["pagador"] = pagador;
    const TVizeSacadoAvalista& a = s.SacadoAvalista;
    if (!a.CNPJCPF.isEmpty()) {
        TJson g = TJson::object();
        json::Add(g, "cpf_cnpj_sacador_avalista", a.CNPJCPF);
        json::Add(g, "nome_sacador_avalista", a.NomeAvalista);
        json::Add(g, "logradouro_sacador_avalista", a.Logradouro);
        json::Add(g, "bairro_sacador_avalista", a.Bairro);
        json::Add(g, "cidade_sacador_avalista", a.Cidade);
        json::Add(g, "uf_sacador_avalista", a.UF);
        json::Add(g, "cep_sacador_avalista", a.CEP);
        o["sacador_avalista"] = g;
    }
    bool ok = false;
    // The wallet is kept as text in the title but sent as a JSON number, so "109" becomes 109.
    // Text that is not a whole number, including an empty one, stops the registration here.
    const qint64 carteira = t.Carteira().toLongLong(&ok);
    if (!ok) throw qelt::Exception(u"'%1' não é um valor inteiro válido"_s.arg(t.Carteira()));
    o["tipo_carteira_titulo"] = carteira;
    o["moeda"] = TJson{{"codigo_moeda_cnab", "09"}};
    json::Add(o, "nosso_numero", t.NossoNumero());
    // The check digit is computed by the bank object for this title, not read from a stored field.
    json::Add(o, "digito_verificador_nosso_numero", FBoleto->Banco().CalcularDigitoVerificador(&t));
    json::Add(o, "data_vencimento", DataISO(t.Vencimento()));
    json::Add(o, "valor_cobrado", itau::Valor17(t.ValorDocumento()));
    json::Add(o, "seu_numero", t.SeuNumero);
    json::Add(o, "especie", itau_reg::Especie(t.EspecieDoc));
    json::Add(o, "data_emissao", DataISO(t.DataDocumento));
    if (t.DataLimitePagto.isValid()) json::Add(o, "data_limite_pagamento", DataISO(t.DataLimitePagto));
    o["tipo_pagamento"] = 3;
    // Partial payment is derived from the rule on differing amounts: any type other than
    // tpNao_Aceita_Valor_Divergente turns it on, and only then is the number of partial payments
    // sent.
    const bool parcial = t.TipoPagamento != tpNao_Aceita_Valor_Divergente;
    o["indicador_pagamento_parcial"] = parcial;
    if (parcial) o["quantidade_pagamento_parcial"] = t.QtdePagamentoParcial;
    if (t.QtdeParcelas > 0) o["quantidade_parcelas"] = t.QtdeParcelas;
    // The texto members are references into the title, so nothing is copied; the array must not
    // outlive t.
    const struct {
        const QString& texto;
        const char *codigo, *dias;
    } instrucoes[] = {{t.Instrucao1, "instrucao_cobranca_1", "quantidade_dias_1"},
                      {t.Instrucao2, "instrucao_cobranca_2", "quantidade_dias_2"},
                      {t.Instrucao3, "instrucao_cobranca_3", "quantidade_dias_3"}};
    for (const auto& i : instrucoes) {
        if (i.texto.isEmpty()) continue;
        const QString texto = i.texto.trimmed();
        // An instruction packs its code and its days into one text: "0905" gives code "09" and
        // days "05", while "10" gives a code and no days field. Characters after the fourth are
        // ignored.
        json::Add(o, i.codigo, texto.left(2));
        if (texto.size() > 2) json::Add(o, i.dias, texto.mid(2, 2));
    }
    if (t.ValorAbatimento > 0) json::Add(o, "valor_abatimento", itau::Valor17(t.ValorAbatimento));

    // Has to run before CodigoMora() is read below, because it works out the title's interest code
    // from this table of the bank's codes.
    DefinirCodigoMora(
        t, {{cjValorDia, u"1"_s}, {cjTaxaMensal, u"3"_s}, {cjIsento, u"5"_s}, {cjTaxaDiaria, u"2"_s}});
    bool numero = false;
    int tipoJuros = t.CodigoMora().toInt(&numero);
    // A code that is empty or not numeric is treated as exempt, which is 5 in the table above.
    if (!numero) tipoJuros = 5;
    TJson juros = TJson::object();
    juros["tipo_juros"] = tipoJuros;
    // Exempt titles and titles without a valid interest date send only tipo_juros.
    if (tipoJuros != 5 && t.DataMoraJuros.isValid()) {
        json::Add(juros, "data_juros", DataISO(t.DataMoraJuros));
        // Codes 1 and 6 take ValorMoraJuros as an amount and the others take it as a rate. The
        // table above does not produce 6, but it is still handled as an amount.
        if (tipoJuros == 1 || tipoJuros == 6)
            json::Add(juros, "valor_juros", itau::Valor17(t.ValorMoraJuros));
        else
            json::Add(juros, "percentual_juros", itau::Percentual12(t.ValorMoraJuros));
    }
    o["juros"] = juros;

    TJson multa = TJson::object();
    // PercentualMulta holds an amount or a rate, depending on MultaValorFixo: 1 is a fixed amount,
    // 2 a rate, and 3 means no fine. With a valid date, 2.0 is sent as "00000000000000200" when
    // fixed and as "000000200000" when a rate.
    multa["tipo_multa"] = t.PercentualMulta > 0 ? (t.MultaValorFixo ? 1 : 2) : 3;
    if (t.DataMulta.isValid()) {
        json::Add(multa, "data_multa", DataISO(t.DataMulta));
        if (t.MultaValorFixo)
            json::Add(multa, "valor_multa", itau::Valor17(t.PercentualMulta));
        else
            json::Add(multa, "percentual_multa", itau::Percentual12(t.PercentualMulta));
    }
    o["multa"] = multa;

    // The first discount entry is present even when the title has no discount; the second is added
    // only when its value is above zero.
    TJson descontos = TJson::array({itau_reg::Desconto(t.TipoDesconto, t.DataDesconto, t.ValorDesconto)});
    if (t.ValorDesconto2 > 0)
        descontos.push_back(itau_reg::Desconto(t.TipoDesconto2, t.DataDesconto2, t.ValorDesconto2));
    o["grupo_desconto"] = descontos;

    TJson divergente = TJson::object();
    // The bank's code is the enumerator's value plus one, so reordering TipoPagamento's
    // enumerators would change what is sent.
    json::Add(divergente, "tipo_autorizacao_recebimento", QString::number(int(t.TipoPagamento) + 1));
    if (t.TipoPagamento == tpAceita_Valores_entre_Minimo_Maximo ||
        t.TipoPagamento == tpSomente_Valor_Minimo) {
        // "V" needs both limits as amounts above zero. With a minimum of 50.00 and a maximum of 0
        // the answer is "P", and the percentage fields are the ones that count.
        json::Add(divergente, "tipo_valor_percentual_recebimento",
                  t.ValorMinPagamento > 0 && t.ValorMaxPagamento > 0 ? u"V"_s : u"P"_s);
        json::Add(divergente, "valor_minimo_recebimento", itau::Valor17(t.ValorMinPagamento));
        json::Add(divergente, "percentual_minimo_recebimento", itau::Percentual12(t.PercentualMinPagamento));
        json::Add(divergente, "valor_maximo_recebimento", itau::Valor17(t.ValorMaxPagamento));
        json::Add(divergente, "percentual_maximo_recebimento", itau::Percentual12(t.PercentualMaxPagamento));
    }
    o["recebimento_divergente"] = divergente;
    return o;
}

bool TRetornoEnvio_Itau::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    // Returns before IniciarResposta, so an empty answer leaves the caller's record untouched and
    // still counts as success.
    if (FRetWS.isEmpty()) return true;
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    IniciarResposta(R, *this, FVizeBoleto->Configuracoes().WebService().Operacao);
    try {
        const TJson o = json::LerObjeto(FRetWS);
        R.JSON = json::Compacto(o);
        // Success is judged by the body alone: with neither codigo nor mensagem the answer is read
        // as a registered title, and the HTTP status is not consulted.
        if (json::Texto(o, "codigo").isEmpty() && json::Texto(o, "mensagem").isEmpty()) {
            TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
            TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
            const TJson& p = json::Objeto(o, "pagador");
            T.Sacado.CNPJCPF = json::Texto(p, "cpf_cnpj_pagador");
            T.Sacado.NomeSacado = json::Texto(p, "nome_razao_social_pagador");
            T.Sacado.Logradouro = json::Texto(p, "logradouro_pagador");
            T.Sacado.Bairro = json::Texto(p, "bairro_pagador");
            T.Sacado.Cidade = json::Texto(p, "cidade_pagador");
            T.Sacado.UF = json::Texto(p, "uf_pagador");
            T.Sacado.CEP = json::Texto(p, "cep_pagador");
            const TJson& a = json::Objeto(o, "sacador_avalista");
            T.SacadoAvalista.CNPJCPF = json::Texto(a, "cpf_cnpj_sacador_avalista");
            T.SacadoAvalista.NomeAvalista = json::Texto(a, "nome_razao_social_sacador_avalista");
            id.CodBarras = json::Texto(o, "codigo_barras");
            id.LinhaDig = json::Texto(o, "numero_linha_digitavel");
            id.NossoNum = json::Texto(o, "nosso_numero");
            T.Vencimento = json::DataAMD(o, "vencimento_titulo");
            T.Carteira = json::Texto(o, "tipo_carteira_titulo");
            T.NossoNumero = id.NossoNum;
            T.SeuNumero = json::Texto(o, "seu_numero");
            T.EspecieDoc = json::Texto(o, "especie");
            // Copies the identifiers already read into id, so both parts of the record hold the
            // same values.
            T.CodBarras = id.CodBarras;
            T.LinhaDig = id.LinhaDig;
            if (const QString local = json::Texto(o, "local_pagamento"); !local.isEmpty())
                T.Mensagem << local;
            T.DataProcessamento = json::DataAMD(o, "data_processamento");
            T.DataDocumento = json::DataAMD(o, "data_emissao");
            T.UsoBanco = json::Texto(o, "uso_banco");
            T.ValorDocumento = json::Moeda(o, "valor_titulo");
            T.ValorDesconto = json::Moeda(o, "valor_desconto");
            T.ValorDespesaCobranca = json::Moeda(o, "valor_outra_deducao");
            T.ValorMoraJuros = json::Moeda(o, "valor_juro_multa");
            T.ValorOutrosCreditos = json::Moeda(o, "valor_outro_acrescimo");
            T.ValorPago = json::Moeda(o, "valor_total_cobrado");
            if (const QString info = json::Texto(o, "texto_informacao_cliente_beneficiario"); !info.isEmpty())
                T.Informativo << info;
            R.MsgRetorno = json::Texto(o, "codigo_mensagem_erro");
        } else {
            R.CodRetorno = json::Texto(o, "codigo");
            R.OriRetorno = json::Texto(o, "mensagem");
            for (const TJson& d : json::Lista(o, "detalhes")) {
                // At the root mensagem is a text, but inside each entry of detalhes it is an
                // object with the field, the message and the refused value.
                const TJson& m = json::Objeto(d, "mensagem");
                TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
                r->Campo = json::Texto(m, "campo");
                r->Mensagem = json::Texto(m, "mensagem");
                r->Valor = json::Texto(m, "valor");
            }
        }
        return true;
    } catch (const std::exception&) {
        // What was copied before the exception remains in the record.
        return false;
    }
}

} // namespace qelt::collection::webservices
