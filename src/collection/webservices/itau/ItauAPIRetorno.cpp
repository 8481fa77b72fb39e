/*
 * Turns the bank's JSON answers into return records. LerRetorno fills the one record its caller
 * hands in and chooses what to read by the configured operation, while LerListaRetorno creates its
 * own records in FVizeBoleto, one for each title on the answered page. Both keep the compact JSON,
 * then turn an error answer into rejections, then read the title data through the helpers they
 * share. A rejection does not make the result false: false means that reading the body raised an
 * exception or, for a registration, that dado_boleto was missing or empty.
 */
#include "collection/Boleto.h"
#include "collection/webservices/BancosRestWS.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/itau/ItauAPI.h"

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

namespace {
namespace itau_ret {

// The whole text of Mensagem or Informativo grows by one line.
void Acrescentar(QStringList& linhas, const QString& texto) {
    // An empty text adds no line, so optional fields can be passed in without a test at the call.
    if (!texto.isEmpty()) linhas << texto;
}

// A query that finds no titles is reported as a rejection with code "00", while the calling method
// still returns true. Code that counts rejections therefore sees an empty result as one entry.
void RejeicaoListaVazia(TVizeBoletoRetornoWS& R) {
    TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
    r->Codigo = u"00"_s;
    r->Mensagem = u"Lista de retorno vazia!"_s;
}

// One element of dados_individuais_boleto of a query answer.
void LerIndividualConsulta(TVizeBoletoRetornoWS& R, const TJson& i) {
    // Plain assignments: when a title has several individual entries, the last one read stays in
    // the record.
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    T.EstadoTituloCobranca = json::Texto(i, "situacao_geral_boleto");
    // The code is looked up from the upper-cased text because CodigoSituacao expects it so; a
    // situation it does not know becomes "99". LerBaixa may replace both fields afterwards.
    T.CodigoEstadoTituloCobranca = itau::CodigoSituacao(T.EstadoTituloCobranca.toUpper());
    T.NossoNumero = json::Texto(i, "numero_nosso_numero");
    T.Vencimento = json::DataAMD(i, "data_vencimento");
    T.SeuNumero = json::Texto(i, "texto_seu_numero");
    T.CodBarras = json::Texto(i, "codigo_barras");
    T.LinhaDig = json::Texto(i, "numero_linha_digitavel");
    T.ValorDocumento = json::Moeda(i, "valor_titulo");
    // The identifiers are kept in two places, and copying them from T keeps IDBoleto and TituloRet
    // in agreement.
    R.DadosRet.IDBoleto.CodBarras = T.CodBarras;
    R.DadosRet.IDBoleto.LinhaDig = T.LinhaDig;
    R.DadosRet.IDBoleto.NossoNum = T.NossoNumero;
}

// Must run after LerIndividualConsulta, which also writes the situation fields; in the opposite
// order the general situation would overwrite the "06" set here. Without a baixa object the record
// stays as it was.
void LerBaixa(TVizeBoletoTituloRet& T, const TJson& dado) {
    const auto b = dado.find("baixa");
    if (b == dado.end() || !b->is_object()) return;
    T.DataBaixa = json::DataAMD(*b, "data_inclusao_alteracao_baixa");
    const QString motivo = json::Texto(*b, "motivo_baixa");
    // Assigns a new list instead of adding a line, so the write-off reason replaces the messages
    // gathered before it.
    T.Mensagem = QStringList{motivo};
    // A write-off whose reason is settlement counts as a paid title, so the situation text and its
    // code change together. The comparison ignores letter case.
    if (motivo.toUpper() == u"BAIXA POR TER SIDO LIQUIDADO") {
        T.EstadoTituloCobranca = motivo.toUpper();
        T.CodigoEstadoTituloCobranca = u"06"_s;
    }
}

// Gives an empty text when qrcode_pix is absent or is not an object; callers test for that, so an
// EMV already in the record is not wiped.
QString EmvPix(const TJson& dado) {
    const auto q = dado.find("qrcode_pix");
    return q != dado.end() && q->is_object() ? json::Texto(*q, "emv") : QString();
}

} // namespace itau_ret
} // namespace

bool TRetornoEnvio_Itau_API::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    IniciarResposta(R, *this, operacao);
    // Set before the body is looked at, so that the record still names its title when the bank
    // answers with no content.
    if (FVizeTitulo) R.DadosRet.IDBoleto.NossoNum = FVizeTitulo->NossoNumero();
    // A blank body counts as success, and nothing is parsed, since an empty text is not valid JSON
    // and would end in the catch below.
    if (FRetWS.trimmed().isEmpty()) return true;
    try {
        const TJson o = TJson::parse(FRetWS.toStdString());
        R.JSON = json::Compacto(o);
        TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
        TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
        // An error status alone is not enough: at least one of the four error fields must hold
        // text. Otherwise reading goes on as for a normal answer.
        if (FHTTPResultCode > 299 &&
            (!json::Texto(o, "codigo").isEmpty() || !json::Texto(o, "mensagem").isEmpty() ||
             !json::Texto(o, "codigo_erro").isEmpty() || !json::Texto(o, "mensagem_erro").isEmpty())) {
            R.CodRetorno = json::Texto(o, "codigo");
            // Two error layouts are told apart here. A positive codigo brings a general message
            // and one rejection for each entry of campos; failing that, a positive codigo_erro
            // gives a single rejection.
            if (json::ExisteNumero(o, "codigo") && json::Inteiro(o, "codigo") > 0) {
                R.MsgRetorno = json::Texto(o, "mensagem");
                for (const TJson& c : json::Lista(o, "campos")) {
                    TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
                    r->Codigo = json::Texto(c, "codigo");
                    r->Versao = json::Texto(c, "versao");
                    r->Mensagem = json::Texto(c, "mensagem");
                    r->Ocorrencia = json::Texto(c, "ocorrencia");
                    r->Valor = json::Texto(c, "valor");
                }
            } else if (json::Inteiro(o, "codigo_erro") > 0) {
                TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
                r->Codigo = json::Texto(o, "codigo_erro");
                r->Mensagem = json::Texto(o, "mensagem_erro");
            }
        }
        // The later calls to o.at("data") depend on this test, because at() throws when the key is
        // missing.
        const bool temData = o.is_object() && o.contains("data");
        if (operacao == tpInclui) {
            // The title may sit under data or directly at the root. Both arms of the conditional
            // are constant lvalues, so no temporary copy of the JSON is made for the lookup.
            const TJson& dado = json::Objeto(temData ? o.at("data") : o, "dado_boleto");
            if (dado.empty()) return false; // the bank's error answers hold none
            T.Carteira = json::Texto(dado, "codigo_carteira");
            // The total comes as whole cents: 12345 becomes 123.45. It stands only until an
            // individual entry below supplies valor_titulo.
            T.ValorDocumento = json::Inteiro(dado, "valor_total_titulo") / 100.0;
            T.EspecieDoc = json::Texto(dado, "codigo_especie");
            T.DataDocumento = json::DataAMD(dado, "data_emissao");
            if (const auto p = dado.find("pagador"); p != dado.end() && p->is_object()) {
                const TJson& pessoa = json::Objeto(*p, "pessoa");
                T.Sacado.NomeSacado = json::Texto(pessoa, "nome_pessoa");
                // The name can come under either of two keys; the second is read only when the
                // first gives nothing.
                if (T.Sacado.NomeSacado.isEmpty())
                    T.Sacado.NomeSacado = json::Texto(pessoa, "nome_razao_social_pagador");
                const TJson& tipo = json::Objeto(pessoa, "tipo_pessoa");
                // Only "F" selects the individual's number; a different or missing type reads the
                // company number.
                T.Sacado.CNPJCPF = json::Texto(tipo, "codigo_tipo_pessoa") == u"F"
                                       ? json::Texto(tipo, "numero_cadastro_pessoa_fisica")
                                       : json::Texto(tipo, "numero_cadastro_nacional_pessoa_juridica");
                const TJson& e = json::Objeto(*p, "endereco");
                T.Sacado.Logradouro = json::Texto(e, "nome_logradouro");
                T.Sacado.Bairro = json::Texto(e, "nome_bairro");
                T.Sacado.Cidade = json::Texto(e, "nome_cidade");
                T.Sacado.UF = json::Texto(e, "sigla_UF");
                T.Sacado.CEP = json::Texto(e, "numero_CEP");
            }
            if (const auto a = dado.find("sacador_avalista"); a != dado.end() && a->is_object()) {
                T.SacadoAvalista.CNPJCPF = json::Texto(*a, "numero_cadastro_pessoa_fisica");
                T.SacadoAvalista.NomeAvalista = json::Texto(*a, "nome_pessoa");
                if (T.SacadoAvalista.NomeAvalista.isEmpty())
                    T.SacadoAvalista.NomeAvalista = json::Texto(*a, "nome_fantasia");
            }
            // All entries write to the same id and T, so single fields keep the last entry's
            // values, while Informativo and Mensagem gather lines from each.
            for (const TJson& i : json::Lista(dado, "dados_individuais_boleto")) {
                id.IDBoleto = json::Texto(i, "id_boleto_individual");
                id.CodBarras = json::Texto(i, "codigo_barras");
                id.LinhaDig = json::Texto(i, "numero_linha_digitavel");
                id.NossoNum = json::Texto(i, "numero_nosso_numero");
                // An entry without the number takes it from the title that was sent, so the value
                // set at the start is not lost.
                if (id.NossoNum.isEmpty() && FVizeTitulo) id.NossoNum = FVizeTitulo->NossoNumero();
                T.Vencimento = json::DataAMD(i, "data_vencimento");
                T.NossoNumero = id.NossoNum;
                T.SeuNumero = json::Texto(i, "texto_seu_numero");
                T.CodBarras = id.CodBarras;
                T.LinhaDig = id.LinhaDig;
                T.DataProcessamento = json::DataAMD(i, "data_processamento");
                T.UsoBanco = json::Texto(i, "uso_banco");
                T.ValorDesconto = json::Moeda(i, "valor_desconto");
                T.ValorDespesaCobranca = json::Moeda(i, "valor_outra_deducao");
                T.ValorMoraJuros = json::Moeda(i, "valor_juro_multa");
                T.ValorOutrosCreditos = json::Moeda(i, "valor_outro_acrescimo");
                T.ValorPago = json::Moeda(i, "valor_total_cobrado");
                T.ValorDocumento = json::Moeda(i, "valor_titulo");
                itau_ret::Acrescentar(T.Informativo, json::Texto(i, "texto_informacao_cliente_beneficiario"));
                itau_ret::Acrescentar(T.Mensagem, json::Texto(i, "local_pagamento"));
            }
            // The QR code data is a sibling of dado_boleto inside data, so it is looked for only
            // when the answer has that wrapper.
            if (temData && o.at("data").is_object()) {
                if (const auto q = o.at("data").find("dados_qrcode");
                    q != o.at("data").end() && q->is_object()) {
                    T.EMV = json::Texto(*q, "emv");
                    T.TxId = json::Texto(*q, "txid");
                    T.UrlPix = json::Texto(*q, "location");
                    T.URL = T.UrlPix;
                }
            }
        } else if (operacao == tpConsultaDetalhe && R.ListaRejeicao().Count() == 0) {
            const TJson& lista = temData ? json::Lista(o, "data") : json::Lista(o, "dado_boleto");
            if (lista.empty()) itau_ret::RejeicaoListaVazia(R);
            for (const TJson& e : lista) {
                const TJson& dado = json::Objeto(e, "dado_boleto");
                id.IDBoleto = json::Texto(e, "id_boleto");
                T.DataRegistro = json::DataAMD(dado, "data_emissao");
                T.DataDocumento = T.DataRegistro;
                T.ValorAbatimento = json::Moeda(dado, "valor_abatimento");
                if (const QString emv = itau_ret::EmvPix(dado); !emv.isEmpty()) T.EMV = emv;
                // Has to come before the payments: it fills ValorDocumento, against which the
                // amount paid is compared below.
                for (const TJson& i : json::Lista(dado, "dados_individuais_boleto"))
                    itau_ret::LerIndividualConsulta(R, i);
                for (const TJson& p : json::Lista(dado, "pagamentos_cobranca")) {
                    T.DataProcessamento = json::DataAMD(p, "data_inclusao_pagamento");
                    T.DataCredito = T.DataProcessamento;
                    T.ValorPago = json::Moeda(p, "valor_pago_total_cobranca");
                    T.ValorMulta = json::Moeda(p, "valor_pago_multa_cobranca");
                    T.ValorMoraJuros = json::Moeda(p, "valor_pago_juro_cobranca");
                    T.ValorDesconto = json::Moeda(p, "valor_pago_desconto_cobranca");
                    T.ValorAbatimento = json::Moeda(p, "valor_pago_abatimento_cobranca");
                    // What was paid above the face value is recorded as other expenses: 105.00
                    // paid on a title of 100.00 gives 5.00. A payment equal to or below the face
                    // value leaves the field alone.
                    if (T.ValorPago > T.ValorDocumento)
                        T.ValorOutrasDespesas = json::Reais(T.ValorPago - T.ValorDocumento);
                }
                itau_ret::LerBaixa(T, dado);
            }
        }
        return true;
    } catch (const std::exception&) {
        // Fields written before the exception stay in the record, so a false result can come with
        // partly filled data.
        return false;
    }
}

bool TRetornoEnvio_Itau_API::LerListaRetorno() {
    // Created before anything is read, so even an empty or refused answer leaves one record to
    // carry its rejection.
    TVizeBoletoRetornoWS* R = FVizeBoleto->CriarRetornoWebNaLista();
    IniciarResposta(*R, *this, FVizeBoleto->Configuracoes().WebService().Operacao);
    if (FRetWS.isEmpty()) {
        RejeicaoSemCorpo(*R, FHTTPResultCode,
                         {u"O servidor não conseguiu encontrar o recurso solicitado."_s,
                          u"ERRO INTERNO ITAU"_s, u"ERRO INTERNO nos servidores do Banco do Itaú."_s});
        return true;
    }
    try {
        const TJson o = TJson::parse(FRetWS.toStdString());
        R->JSON = json::Compacto(o);
        if (FHTTPResultCode > 299 &&
            (!json::Texto(o, "codigo").isEmpty() || !json::Texto(o, "mensagem").isEmpty())) {
            // a refusal's code is kept as the bank wrote it; only a number is the return code
            const bool numero = json::ExisteNumero(o, "codigo");
            const qint64 codigo = numero ? json::Inteiro(o, "codigo") : 0;
            TVizeBoletoRejeicao* r = R->CriarRejeicaoLista();
            r->Codigo = numero ? QString::number(codigo) : json::Texto(o, "codigo");
            r->Mensagem = json::Texto(o, "mensagem");
            CodRetorno = int(codigo);
        }
        // A refusal ends the reading here, before the missing data list could be reported as an
        // empty result too.
        if (R->ListaRejeicao().Count() > 0) return true;
        bool continua = false;
        int proximo = 0;
        // With page 2 of total_pages 5, continua is true and proximo is 3; on page 5 of 5 they are
        // false and 0. An answer without a page object counts as the last page.
        if (const auto p = o.find("page"); p != o.end() && p->is_object()) {
            const qint64 pagina = json::Inteiro(*p, "page");
            continua = json::Inteiro(*p, "total_pages") - pagina > 0;
            if (continua) proximo = int(pagina + 1);
        }
        const TJson& data = json::Lista(o, "data");
        if (data.empty()) itau_ret::RejeicaoListaVazia(*R);
        bool primeiro = true;
        for (const TJson& e : data) {
            // The first title reuses the record created at the top, so no blank record precedes
            // the titles; each later title gets a new one.
            TVizeBoletoRetornoWS* A = primeiro ? R : FVizeBoleto->CriarRetornoWebNaLista();
            primeiro = false;
            // The paging values are repeated in each title's record, so the next page can be found
            // from whichever one is read.
            A->indicadorContinuidade = continua;
            A->proximoIndice = proximo;
            TVizeBoletoTituloRet& T = A->DadosRet.TituloRet;
            const TJson& dado = json::Objeto(e, "dado_boleto");
            A->DadosRet.IDBoleto.IDBoleto = json::Texto(e, "id_boleto");
            T.DataRegistro = json::DataAMD(dado, "data_emissao");
            for (const TJson& i : json::Lista(dado, "dados_individuais_boleto")) {
                itau_ret::LerIndividualConsulta(*A, i);
                T.DataProcessamento = json::DataAMD(i, "data_processamento");
                T.UsoBanco = json::Texto(i, "uso_banco");
                T.ValorDesconto = json::Moeda(i, "valor_desconto");
                T.ValorDespesaCobranca = json::Moeda(i, "valor_outra_deducao");
                T.ValorMoraJuros = json::Moeda(i, "valor_juro_multa");
                T.ValorOutrosCreditos = json::Moeda(i, "valor_outro_acrescimo");
                itau_ret::Acrescentar(T.Informativo, json::Texto(i, "texto_informacao_cliente_beneficiario"));
                itau_ret::Acrescentar(T.Mensagem, json::Texto(i, "local_pagamento"));
            }
            for (const TJson& p : json::Lista(dado, "pagamentos_cobranca")) {
                T.DataMovimento = json::DataAMD(p, "data_inclusao_pagamento");
                T.DataProcessamento = T.DataMovimento;
                T.ValorPago = json::Moeda(p, "valor_pago_total_cobranca");
            }
            if (const QString emv = itau_ret::EmvPix(dado); !emv.isEmpty()) T.EMV = emv;
            // Comes last so that a settlement reason overrides the situation read from the
            // individual entries.
            itau_ret::LerBaixa(T, dado);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace qelt::collection::webservices
