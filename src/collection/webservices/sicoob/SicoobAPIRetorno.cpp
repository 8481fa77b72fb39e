/*
 * Reads the bank's JSON answers into the return records. For a single title, LerResposta collects
 * rejections first and fills in the boleto data only when there are none, calling virtual readers
 * that version 2 replaces. The list query goes through LerListaRetorno, whose three ways of
 * reading match the three requests of Movimentacao and which may create several records from one
 * answer. Exceptions thrown while parsing or reading the JSON are caught in these two methods and
 * become a rejection with code "0".
 */
#include "collection/Boleto.h"
#include "collection/webservices/BancosRestWS.h"
#include "collection/webservices/CamposRestWS.h"
#include "collection/webservices/sicoob/SicoobAPI.h"
#include "fiscal/core/documentos/Descompactar.h"
#include "platform/brasil/NumeroEstrito.h"

#include <QRegularExpression>
#include <optional>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

namespace {
namespace sicoob_ret {

// The number of rejections is also a control signal: one entry is enough to keep the callers from
// reading the title's data.
void Rejeicao(TVizeBoletoRetornoWS& R, const QString& codigo, const QString& mensagem) {
    TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
    r->Codigo = codigo;
    r->Mensagem = mensagem;
}

void Mensagens(TVizeBoletoRetornoWS& R, const TJson& o) {
    for (const TJson& m : json::Lista(o, "mensagens"))
        Rejeicao(R, json::Texto(m, "codigo"), json::Texto(m, "mensagem"));
}

// "R$ 2.507,30" read as 2507.30 and "R$ 1.234" as 1234: the Brazilian form, "." grouping
// thousands and "," before the cents. Any other form is an error, not a guess.
double ValorDescrito(const QString& descricao) {
    const qsizetype p = descricao.indexOf(u"R$"_s);
    // A description without an amount counts as zero, not as an error.
    if (p < 0) return 0;
    const QString resto = descricao.mid(p + 2).trimmed();
    qsizetype fim = 0;
    // Takes the text up to the first space, so in "R$ 2.507,30, pago" the number is "2.507,30,"
    // before the next step.
    while (fim < resto.size() && !resto[fim].isSpace())
        ++fim;
    QString numero = resto.left(fim);
    // Punctuation that closes the sentence is removed: "2.507,30," becomes "2.507,30". If nothing
    // is left, the pattern fails and the method throws.
    while (!numero.isEmpty() && QStringView(u".,;)").contains(numero.back())) // the sentence's own
        numero.chop(1);
    // Groups must have exactly three digits and the cents one or two. "1234,5" and "2.507,30"
    // match; "2507.30" and "12.34" do not.
    static const QRegularExpression forma(u"^(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d{1,2})?$"_s);
    std::optional<double> v;
    // The grouping dots go only after the form is known to be right: "2.507,30" turns into
    // "2507,30" and is read as 2507.30.
    if (forma.match(numero).hasMatch())
        v = br::LerDecimalEstrito(QString(numero).remove(u'.'), {u',', false, 15, 2});
    if (!v)
        throw qelt::Exception(
            u"Resposta do banco com valor ilegível no histórico: \"%1\""_s.arg(descricao.left(80)));
    return json::Reais(*v);
}

QString EstadoMovimento(const QString& sigla) {
    static const QHash<QString, QString> tabela = {{u"LIQUI"_s, u"Liquidado"_s}, {u"ENTR"_s, u"Em Aberto"_s},
                                                   {u"PROR"_s, u"Prorrogado"_s}, {u"AVENC"_s, u"A Vencer"_s},
                                                   {u"VENC"_s, u"Vencido"_s},    {u"BAIX"_s, u"Baixado"_s}};
    // An unknown abbreviation gives an empty text, which LerMovimento takes as a sign to leave the
    // title's state alone.
    return tabela.value(sigla);
}

void LerMovimento(TVizeBoletoRetornoWS& R, const TJson& m) {
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
    // Set here because the records after the first are created without IniciarResposta and would
    // otherwise lack their operation.
    R.Header.Operacao = tpConsulta;
    R.Header.SetContaCorrente(json::Texto(m, "numeroContaCorrente"));
    id.CodBarras = json::Texto(m, "codigoBarras");
    T.CodBarras = id.CodBarras;
    R.indicadorContinuidade = false;
    T.Vencimento = json::DataAMD(m, "dataVencimentoTitulo");
    T.DataRegistro = json::DataAMD(m, "dataInicioMovimento");
    T.ValorDocumento = json::Moeda(m, "valorTitulo");
    T.ValorPago = json::Moeda(m, "valorLiquido");
    T.ValorMoraJuros = json::Moeda(m, "valorMora");
    T.ValorOutrasDespesas = json::Moeda(m, "valorTarifaMovimento");
    T.ValorDesconto = json::Moeda(m, "valorDesconto");
    T.ValorAbatimento = json::Moeda(m, "valorAbatimento");
    T.SeuNumero = json::Texto(m, "seuNumero");
    id.NossoNum = json::Texto(m, "numeroTitulo");
    T.NossoNumero = id.NossoNum;
    T.DataMovimento = json::DataAMD(m, "dataLiquidacao");
    // A movement has one settlement date, and it serves as both movement date and write-off date.
    T.DataBaixa = T.DataMovimento;
    T.DataCredito = json::DataAMD(m, "dataPrevisaoCredito");
    T.EMV = json::Texto(m, "qrCode");
    const QString sigla = json::Texto(m, "siglaMovimento");
    if (const QString estado = EstadoMovimento(sigla); !estado.isEmpty()) {
        T.EstadoTituloCobranca = estado;
        // Only settled and written-off movements take their state code from the operation type;
        // the others get the description alone.
        if (sigla == u"LIQUI" || sigla == u"BAIX")
            T.CodigoEstadoTituloCobranca = json::Texto(m, "tipoOpFinanceira");
    }
}

} // namespace sicoob_ret
} // namespace

bool TRetornoEnvio_Sicoob_V3::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    return LerResposta(*ARetornoWS, true);
}

// Common path of both versions for one title. The order matters: the record is started, the 204
// case is noted, rejections are read, and only then the data.
bool TRetornoEnvio_Sicoob_V3::LerResposta(TVizeBoletoRetornoWS& R, bool nossoNumeroDoTitulo) {
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    IniciarResposta(R, *this, operacao);
    // Put in before anything is parsed, so that a refused or empty answer can still be matched to
    // its title.
    if (nossoNumeroDoTitulo && FVizeTitulo) R.DadosRet.IDBoleto.NossoNum = FVizeTitulo->NossoNumero();
    bool result = true;
    // Status 204 means that the answer has no content, which for a detail query is a failure:
    // there is no title to show. It is recorded with code "400", the real status going into
    // Ocorrencia.
    if (FHTTPResultCode == 204 && operacao == tpConsultaDetalhe) {
        TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
        r->Codigo = u"400"_s;
        r->Ocorrencia = u"204"_s;
        r->Mensagem = u"A requisição foi processada com êxito e não está retornando conteúdo."_s;
        result = false;
    }
    // With no body there is nothing to parse, and the result is what the status check above left.
    if (FRetWS.trimmed().isEmpty()) return result;
    try {
        const TJson o = json::LerObjeto(FRetWS);
        R.JSON = json::Compacto(o);
        LerRejeicoes(R, o);
        // With rejections present the data is skipped but the result does not turn false, so the
        // rejection list has to be consulted as well. Operations other than registration and
        // detail query have no data to read here.
        if (R.ListaRejeicao().Count() == 0) {
            if (operacao == tpInclui)
                LerInclusao(R, o);
            else if (operacao == tpConsultaDetalhe)
                LerDetalhe(R, o);
        }
        return result;
    } catch (const std::exception& e) {
        // an answer read wrong is the title's rejection, never a silent success
        sicoob_ret::Rejeicao(R, u"0"_s, u"Resposta do banco ilegível: "_s + QString::fromUtf8(e.what()));
        return false;
    }
}

void TRetornoEnvio_Sicoob_V3::LerRejeicoes(TVizeBoletoRetornoWS& R, const TJson& o) {
    sicoob_ret::Mensagens(R, o);
}

void TRetornoEnvio_Sicoob_V3::LerInclusao(TVizeBoletoRetornoWS& R, const TJson& o) {
    // In version 3 "resultado" is the boleto itself; version 2 has a list there with the boleto
    // one level deeper.
    LerBoleto(R, json::Objeto(o, "resultado"), false);
}

void TRetornoEnvio_Sicoob_V3::LerBoleto(TVizeBoletoRetornoWS& R, const TJson& r, bool v2) {
    TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    id.CodBarras = json::Texto(r, "codigoBarras");
    T.CodBarras = id.CodBarras;
    id.LinhaDig = json::Texto(r, "linhaDigitavel");
    T.LinhaDig = id.LinhaDig;
    id.NossoNum = json::Texto(r, "nossoNumero");
    T.NossoNumero = id.NossoNum;
    // Only the identification falls back to the title's own number; the record's NossoNumero keeps
    // what the bank sent, even if empty.
    if (!v2 && id.NossoNum.isEmpty() && FVizeTitulo) id.NossoNum = FVizeTitulo->NossoNumero();
    id.URLPDF = json::Texto(r, "pdfBoleto");
    T.Contrato = json::Texto(r, v2 ? "numeroContrato" : "numeroCliente");
    T.EMV = json::Texto(r, "qrCode");
    // The bank sends a single PIX text, and it fills both members.
    T.UrlPix = T.EMV;
    T.Vencimento = json::DataAMD(r, "dataVencimento");
    T.NossoNumero = json::Texto(r, "nossoNumero");
    T.EspecieDoc = json::Texto(r, v2 ? "especieDocumento" : "codigoEspecieDocumento");
    T.DataDocumento = json::DataAMD(r, "dataEmissao");
    T.ValorDocumento = json::Moeda(r, "valor");
    T.ValorDesconto = json::Moeda(r, "valorPrimeiroDesconto");
    T.NumeroDocumento = json::Texto(r, "seuNumero");
    T.SeuNumero = json::Texto(r, "identificacaoBoletoEmpresa").trimmed();
}

void TRetornoEnvio_Sicoob_V3::LerDetalhe(TVizeBoletoRetornoWS& R, const TJson& o) {
    LerTitulo(R, json::Objeto(o, "resultado"), false);
}

// Fills the record from a detail answer. Codes for fine and interest that are not listed leave
// those members as they were, and the history is read only for a settled title.
void TRetornoEnvio_Sicoob_V3::LerTitulo(TVizeBoletoRetornoWS& R, const TJson& r, bool v2) {
    TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    id.CodBarras = json::Texto(r, "codigoBarras");
    id.LinhaDig = json::Texto(r, "linhaDigitavel");
    id.NossoNum = json::Texto(r, "nossoNumero");
    T.NossoNumero = id.NossoNum;
    R.indicadorContinuidade = false;
    T.Vencimento = json::DataAMD(r, "dataVencimento");
    T.ValorDocumento = json::Moeda(r, "valor");
    T.EspecieDoc = json::Texto(r, v2 ? "especieDocumento" : "codigoEspecieDocumento");
    T.Contrato = json::Texto(r, v2 ? "numeroContrato" : "numeroCliente");
    if (!v2 && id.NossoNum.isEmpty() && FVizeTitulo) id.NossoNum = FVizeTitulo->NossoNumero();
    switch (json::Inteiro(r, "tipoMulta")) {
    case 1:
    case 2:
        // The same member receives an amount or a percentage, so the code and MultaValorFixo must
        // be set with it to give the number its meaning.
        T.CodigoMulta = json::Inteiro(r, "tipoMulta") == 1 ? cmValorFixo : cmPercentual;
        T.MultaValorFixo = T.CodigoMulta == cmValorFixo;
        T.PercentualMulta = json::Numero(r, "valorMulta");
        T.DataMulta = json::DataAMD(r, "dataMulta");
        break;
    case 3:
        T.CodigoMulta = cmIsento;
        T.PercentualMulta = 0;
        break;
    default:
        break;
    }
    T.ValorMulta = json::Reais(T.PercentualMulta);
    switch (json::Inteiro(r, "tipoJurosMora")) {
    case 1:
    case 2:
        // The reverse of what Juros sends: 1 is an amount per day, 2 a monthly rate and 3 exempt.
        T.CodigoMoraJuros = json::Inteiro(r, "tipoJurosMora") == 1 ? cjValorDia : cjTaxaMensal;
        T.ValorMoraJuros = json::Numero(r, "valorJurosMora");
        T.DataMoraJuros = json::DataAMD(r, "dataJurosMora");
        break;
    case 3:
        T.CodigoMoraJuros = cjIsento;
        T.ValorMoraJuros = json::Numero(r, "valorJurosMora");
        break;
    default:
        break;
    }
    if (!v2) {
        T.ValorAbatimento = json::Moeda(r, "valorAbatimento");
        T.ValorDesconto = json::Moeda(r, "valorPrimeiroDesconto");
        T.DataDesconto = json::DataAMD(r, "dataPrimeiroDesconto");
        T.ValorDesconto2 = json::Moeda(r, "valorSegundoDesconto");
        T.DataDesconto2 = json::DataAMD(r, "dataSegundoDesconto");
        T.ValorDesconto3 = json::Moeda(r, "valorTerceiroDesconto");
        T.DataDesconto3 = json::DataAMD(r, "dataTerceiroDesconto");
    }
    T.NumeroDocumento = json::Texto(r, "seuNumero");
    T.SeuNumero = json::Texto(r, "identificacaoBoletoEmpresa").trimmed();
    T.DataRegistro = json::DataAMD(r, "dataEmissao");
    T.Vencimento = json::DataAMD(r, "dataVencimento");
    const QString situacao = json::Texto(r, "situacaoBoleto");
    T.EstadoTituloCobranca = situacao;
    // Compared in capitals so that the bank's spelling does not matter: "Em Aberto" gives "1",
    // "Baixado" and "Cancelado" give "7", "Liquidado" gives "6". For any other situation the text
    // is kept and the code stays untouched.
    const QString s = situacao.toUpper();
    if (s == u"EM ABERTO")
        T.CodigoEstadoTituloCobranca = u"1"_s;
    else if (s == u"BAIXADO" || s == u"CANCELADO")
        T.CodigoEstadoTituloCobranca = u"7"_s;
    else if (s == u"LIQUIDADO")
        T.CodigoEstadoTituloCobranca = u"6"_s;
    T.UrlPix = json::Texto(r, "qrCode");
    T.EMV = T.UrlPix;
    // The payer is optional; if it is missing or null, the record's Sacado is not overwritten with
    // blanks.
    if (const auto p = r.find("pagador"); p != r.end() && p->is_object()) {
        T.Sacado.NomeSacado = json::Texto(*p, "nome");
        T.Sacado.Cidade = json::Texto(*p, "cidade");
        T.Sacado.UF = json::Texto(*p, "uf");
        T.Sacado.Bairro = json::Texto(*p, "bairro");
        T.Sacado.CEP = json::Texto(*p, "cep");
        T.Sacado.Numero = json::Texto(*p, "numero");
        T.Sacado.Logradouro = json::Texto(*p, "endereco");
        T.Sacado.CNPJCPF = json::Texto(*p, "numeroCpfCnpj");
    }
    if (situacao == u"Liquidado") {
        for (const TJson& h : json::Lista(r, "listaHistorico")) {
            // Only entries of type 6 supply the write-off date and the amount paid. With several
            // of them, the last in the list remains.
            if (json::Inteiro(h, "tipoHistorico") != 6) continue;
            T.DataBaixa = json::DataAMD(h, "dataHistorico");
            // The amount exists only inside the description, so it is taken out of the sentence; a
            // form that cannot be read throws and rejects the whole answer.
            T.ValorPago = sicoob_ret::ValorDescrito(json::Texto(h, "descricaoHistorico"));
        }
    }
    T.CodBarras = id.CodBarras;
    T.LinhaDig = id.LinhaDig;
}

// Reads the answer of whichever step Movimentacao requested, working the step out again from the
// same filter. The filter must therefore not change between sending and reading.
bool TRetornoEnvio_Sicoob_V3::LerListaRetorno() {
    const TVizeWebService& ws = FVizeBoleto->Configuracoes().WebService();
    // Created before the answer is looked at, so an empty or unreadable answer still leaves one
    // record in the list.
    TVizeBoletoRetornoWS* R = FVizeBoleto->CriarRetornoWebNaLista();
    IniciarResposta(*R, *this, ws.Operacao);
    if (FVizeTitulo) R->DadosRet.IDBoleto.NossoNum = FVizeTitulo->NossoNumero();
    const TVizeBoletoWSFiltroConsulta* f = ws.Filtro();
    const int p = f ? f->NumeroProtocolo : 0;
    bool numero = false;
    const qint64 id64 = f ? f->Identificador.trimmed().toLongLong(&numero) : 0;
    // The same 32-bit cut as in the request; both sides need the same id to agree on the step.
    const qint32 id = numero ? qint32(quint64(id64) & 0xFFFFFFFFu) : 0;
    if (FRetWS.isEmpty()) return true;
    try {
        const TJson o = json::LerObjeto(FRetWS);
        if (FHTTPResultCode >= 400) {
            if (!json::Texto(o, "mensagems").isEmpty())
                sicoob_ret::Rejeicao(*R, json::Texto(o, "codigo"), json::Texto(o, "mensagem"));
            sicoob_ret::Mensagens(*R, o);
        }
        const TJson& resultado = json::Objeto(o, "resultado");
        if (FHTTPResultCode >= 200 && FHTTPResultCode <= 299) {
            R->MsgRetorno = json::Texto(resultado, "mensagem");
            // The file count is added to the bank's message: for three files the text ends in
            // "-Quantidade de arquivos :3".
            if (resultado.contains("quantidadeArquivo"))
                R->MsgRetorno += u"-Quantidade de arquivos :"_s +
                                 QString::number(json::Inteiro(resultado, "quantidadeArquivo"));
        }
        // Rejections end the reading with true; the details are in the record's list.
        if (R->ListaRejeicao().Count() > 0 || ws.Operacao != tpConsulta) return true;
        if (id == 0 && p == 0) {
            // First step: the request code is kept here, and the next query has to send it back as
            // its protocol.
            R->DadosRet.TituloRet.NossoNumeroCorrespondente = json::Texto(resultado, "codigoSolicitacao");
        } else if (id == 0 && p > 0) {
            bool primeiro = true;
            for (const TJson& e : json::Lista(resultado, "idArquivos")) {
                // The first file uses the record that already exists, so three files give three
                // records and not four.
                TVizeBoletoRetornoWS* A = primeiro ? R : FVizeBoleto->CriarRetornoWebNaLista();
                primeiro = false;
                A->DadosRet.TituloRet.NossoNumeroCorrespondente =
                    e.is_string() ? QString::fromStdString(e.get<std::string>())
                                  : QString::fromStdString(e.dump());
            }
        } else if (id > 0 && p > 0) {
            const QString arquivo = json::Texto(resultado, "arquivo");
            if (arquivo.isEmpty()) return true;
            // The file travels as compressed JSON in Base64, so it is decoded, unpacked and then
            // parsed, in that order.
            const QByteArray bytes = fiscal::Descompactar(QByteArray::fromBase64(arquivo.toLatin1()));
            const TJson movimentos = TJson::parse(bytes.toStdString());
            // Valid JSON that is not a list gives false without a rejection; broken JSON throws
            // and gets one.
            if (!movimentos.is_array()) return false;
            bool primeiro = true;
            for (const TJson& m : movimentos) {
                TVizeBoletoRetornoWS* A = primeiro ? R : FVizeBoleto->CriarRetornoWebNaLista();
                primeiro = false;
                sicoob_ret::LerMovimento(*A, m);
            }
        }
        return true;
    } catch (const std::exception& e) {
        sicoob_ret::Rejeicao(*R, u"0"_s, u"Resposta do banco ilegível: "_s + QString::fromUtf8(e.what()));
        return false;
    }
}

// Version 2.

bool TRetornoEnvio_Sicoob::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    // The record does not start with the title's number here, and the fallbacks in LerBoleto and
    // LerTitulo are off for this version too.
    return LerResposta(*ARetornoWS, false);
}

// Gathers refusals from the forms this version can send: a status for each item of the list, a
// gateway-style httpCode, and message lists. They are not exclusive, so one answer may add several
// rejections.
void TRetornoEnvio_Sicoob::LerRejeicoes(TVizeBoletoRetornoWS& R, const TJson& o) {
    if (const auto r = o.find("resultado"); r != o.end() && r->is_array()) {
        for (const TJson& e : *r) {
            const TJson& status = json::Objeto(e, "status");
            // Each item has a status of its own: 201 passes, 400 becomes a rejection.
            if (json::Inteiro(status, "codigo") > 299)
                sicoob_ret::Rejeicao(R, json::Texto(status, "codigo"), json::Texto(status, "mensagem"));
        }
    }
    if (o.contains("httpCode")) {
        // The same joined text goes into the rejection and into the record's general message.
        const QString mensagem = json::Texto(o, "httpMessage") + u". "_s + json::Texto(o, "moreInformation");
        sicoob_ret::Rejeicao(R, json::Texto(o, "httpCode"), mensagem);
        R.MsgRetorno = mensagem;
    }
    // The bank's messages wherever the answer carries them: at the top or inside "resultado".
    sicoob_ret::Mensagens(R, o);
    sicoob_ret::Mensagens(R, json::Objeto(o, "resultado"));
}

void TRetornoEnvio_Sicoob::LerInclusao(TVizeBoletoRetornoWS& R, const TJson& o) {
    const TJson& lista = json::Lista(o, "resultado");
    // Only the first item is read, as each request carries a single title. An empty list becomes
    // an empty object, since at(0) would throw.
    LerBoleto(R, lista.empty() ? TJson::object() : json::Objeto(lista.at(0), "boleto"), true);
}

void TRetornoEnvio_Sicoob::LerDetalhe(TVizeBoletoRetornoWS& R, const TJson& o) {
    // Unlike registration, the detail answer is read as a single object and not as a list.
    const TJson& r = json::Objeto(o, "resultado");
    R.Header.SetContaCorrente(json::Texto(r, "numeroContaCorrente"));
    LerTitulo(R, r, true);
}

} // namespace qelt::collection::webservices
