/*
 * Reads the bank's answers into return records: LerRetorno handles the answer about a single title
 * and LerListaRetorno a page of query results. Both first note the status, the request and the
 * title's own number, then look for rejections, and copy title data only when none was found.
 * LerRetorno chooses the members to read by the configured operation and leaves the long detail
 * answer to LerDetalhe. Identifiers are written to IDBoleto first and then copied to TituloRet, an
 * order the copying helper depends on.
 */
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/webservices/brasil/BancoBrasilAPI.h"

#include <QHash>
#include <cmath>

namespace qelt::collection::webservices {

using namespace Qt::Literals::StringLiterals;
using json::TJson;

namespace {

// Rounds an amount to four decimals, removing binary noise and surplus digits: 10.123456 becomes
// 101234.56, then 101235, and ends as 10.1235.
double Moeda(const TJson& o, const char* nome) {
    return std::round(json::Numero(o, nome) * 10000.0) / 10000.0;
}

// Shares LerData, so a date that is absent as text or unreadable becomes a null date and does not
// interrupt the reading.
QDate Data(const TJson& o, const char* nome) {
    return TRetornoEnvio_BancoBrasil_API::LerData(json::Texto(o, nome));
}

// Texts for the numeric state of a title, built once on first use. The codes are not contiguous
// (20 has no entry), so a lookup must allow for a miss.
const QHash<int, QString>& EstadosTitulo() {
    static const QHash<int, QString> t = {{1, u"NORMAL"_s},
                                          {2, u"MOVIMENTO CARTORIO"_s},
                                          {3, u"EM CARTORIO"_s},
                                          {4, u"TITULO COM OCORRENCIA DE CARTORIO"_s},
                                          {5, u"PROTESTADO ELETRONICO"_s},
                                          {6, u"LIQUIDADO"_s},
                                          {7, u"BAIXADO"_s},
                                          {8, u"TITULO COM PENDENCIA DE CARTORIO"_s},
                                          {9, u"TITULO PROTESTADO MANUAL"_s},
                                          {10, u"TITULO BAIXADO/PAGO EM CARTORIO"_s},
                                          {11, u"TITULO LIQUIDADO/PROTESTADO"_s},
                                          {12, u"TITULO LIQUID/PGCRTO"_s},
                                          {13, u"TITULO PROTESTADO AGUARDANDO BAIXA"_s},
                                          {14, u"TITULO EM LIQUIDACAO"_s},
                                          {15, u"TITULO AGENDADO"_s},
                                          {16, u"TITULO CREDITADO"_s},
                                          {17, u"PAGO EM CHEQUE - AGUARD.LIQUIDACAO"_s},
                                          {18, u"PAGO PARCIALMENTE"_s},
                                          {19, u"PAGO PARCIALMENTE CREDITADO"_s},
                                          {21, u"TITULO AGENDADO COMPE"_s},
                                          {80, u"EM PROCESSAMENTO (ESTADO TRANSITÓRIO"_s}};
    return t;
}

// Texts for the kind of write-off. LerDetalhe looks here after EstadosTitulo, and a match replaces
// the state's text.
const QHash<int, QString>& TiposBaixa() {
    static const QHash<int, QString> t = {{1, u"BAIXADO POR SOLICITACAO"_s},
                                          {2, u"ENTREGA FRANCO PAGAMENTO"_s},
                                          {9, u"COMANDADA BANCO"_s},
                                          {10, u"COMANDADA CLIENTE - ARQUIVO"_s},
                                          {11, u"COMANDADA CLIENTE - ON-LINE"_s},
                                          {12, u"DECURSO PRAZO - CLIENTE"_s},
                                          {13, u"DECURSO PRAZO - BANCO"_s},
                                          {15, u"PROTESTADO"_s},
                                          {31, u"LIQUIDADO ANTERIORMENTE"_s},
                                          {32, u"HABILITADO EM PROCESSO"_s},
                                          {35, u"TRANSFERIDO PARA PERDAS"_s},
                                          {51, u"REGISTRADO INDEVIDAMENTE"_s},
                                          {90, u"BAIXA AUTOMATICA"_s}};
    return t;
}

// The rejections of an empty answer: 404 and 503 carry fixed texts.
void RejeicoesSemResposta(TVizeBoletoRetornoWS& R, int status) {
    // Other statuses add nothing: the callers still return true for an empty answer, so the status
    // has to be consulted to tell how the request went.
    if (status == 404) {
        TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
        r->Codigo = u"404"_s;
        r->Mensagem = u"NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado."_s;
    } else if (status == 503) {
        TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
        r->Codigo = u"503"_s;
        r->Versao = u"ERRO INTERNO BB"_s;
        r->Mensagem = u"SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no "
                      u"momento. Tente mais tarde."_s;
        r->Ocorrencia = u"ERRO INTERNO nos servidores do Banco do Brasil."_s;
    }
}

// Call it only after IDBoleto is complete: it overwrites the three members of the title record,
// also with empty texts.
void CopiarIdParaTitulo(TVizeBoletoRetornoWS& R) {
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    T.CodBarras = R.DadosRet.IDBoleto.CodBarras;
    T.LinhaDig = R.DadosRet.IDBoleto.LinhaDig;
    T.NossoNumero = R.DadosRet.IDBoleto.NossoNum;
}

// The PIX data comes in two shapes: names such as "qrCode.url" in the given object, or plain names
// inside a nested "qrCode" object. The caller knows which one its operation returns, and nothing
// is detected here.
void LerPix(TVizeBoletoTituloRet& T, const TJson& origem, bool membrosComPonto) {
    if (membrosComPonto) {
        T.UrlPix = json::Texto(origem, "qrCode.url");
        T.TxId = json::Texto(origem, "qrCode.txId");
        T.EMV = json::Texto(origem, "qrCode.emv");
    } else {
        const TJson& q = json::Objeto(origem, "qrCode");
        T.UrlPix = json::Texto(q, "url");
        T.TxId = json::Texto(q, "txId");
        T.EMV = json::Texto(q, "emv");
    }
}

} // namespace

QString TRetornoEnvio_BancoBrasil_API::TrataNossoNumero(const QString& texto) {
    if (texto.size() != 20) return {};
    // Given "00012345670000000042", the last ten characters are "0000000042" and the result is
    // "42"; ten zeros give "0".
    QString r = texto.mid(10, 10);
    while (r.size() > 1 && r.startsWith(u'0'))
        r.remove(0, 1);
    return r;
}

QDate TRetornoEnvio_BancoBrasil_API::LerData(const QString& texto) {
    // Dots become slashes so that one pair of formats serves both spellings: "05.03.2024" is read
    // as "05/03/2024".
    const QString t = QString(texto).replace(u'.', u'/').trimmed();
    if (t.isEmpty()) return {};
    QDate d = QDate::fromString(t, u"dd/MM/yyyy"_s);
    // The first format demands two digits for day and month; this second attempt accepts
    // "5/3/2024".
    if (!d.isValid()) d = QDate::fromString(t, u"d/M/yyyy"_s);
    return d;
}

// The result says whether the answer could be read, not whether the bank accepted the request:
// rejections also return true and are found in ListaRejeicao.
bool TRetornoEnvio_BancoBrasil_API::LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) {
    TVizeBoletoRetornoWS& R = *ARetornoWS;
    const TOperacao operacao = FVizeBoleto->Configuracoes().WebService().Operacao;
    R.HTTPResultCode = FHTTPResultCode;
    R.JSONEnvio = FEnvWS;
    R.Header.Operacao = operacao;
    // Set before anything is parsed, so an empty or rejected answer still tells which title it
    // belongs to.
    if (FVizeTitulo) R.DadosRet.IDBoleto.NossoNum = FVizeTitulo->NossoNumero();
    if (FRetWS.isEmpty()) {
        RejeicoesSemResposta(R, FHTTPResultCode);
        return true;
    }
    const TJson o = json::LerObjeto(FRetWS);
    R.JSON = json::Compacto(o);
    try {
        // Error members are examined only from status 400 up; below that the answer is taken as
        // data.
        if (FHTTPResultCode > 399) {
            const TJson& erros = json::Lista(o, "erros");
            for (const TJson& item : erros) {
                TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
                // Items of "erros" use one of two naming schemes. When codigo, mensagem and
                // ocorrencia are all empty the longer names are read, a scheme from which
                // Ocorrencia is not filled.
                if (json::Texto(item, "codigo").isEmpty() && json::Texto(item, "mensagem").isEmpty() &&
                    json::Texto(item, "ocorrencia").isEmpty()) {
                    r->Codigo = json::Texto(item, "codigoMensagem");
                    r->Versao = json::Texto(item, "versaoMensagem");
                    r->Mensagem = json::Texto(item, "textoMensagem");
                } else {
                    r->Codigo = json::Texto(item, "codigo");
                    r->Versao = json::Texto(item, "versao");
                    r->Mensagem = json::Texto(item, "mensagem");
                    r->Ocorrencia = json::Texto(item, "ocorrencia");
                }
            }
            // The root's own error counts only when "erros" brought no items, which avoids
            // reporting the same failure twice.
            if (erros.empty() && !json::Texto(o, "error").isEmpty()) {
                TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
                r->Codigo = json::Texto(o, "statusCode");
                r->Versao = json::Texto(o, "error");
                r->Mensagem = json::Texto(o, "message");
            }
            // A third shape, read in addition to the others. Its messages also go to MsgRetorno,
            // so "A" and "B" give "A, B".
            if (const auto errors = o.find("errors"); errors != o.end() && errors->is_array()) {
                QStringList mensagens;
                for (const TJson& item : json::Lista(o, "errors")) {
                    TVizeBoletoRejeicao* r = R.CriarRejeicaoLista();
                    r->Codigo = json::Texto(item, "code");
                    r->Mensagem = json::Texto(item, "message");
                    mensagens << r->Mensagem;
                }
                R.MsgRetorno = mensagens.join(u", "_s);
            }
        }
        // Stopping here keeps an error body from overwriting the title's number with empty
        // members.
        if (R.ListaRejeicao().Count() > 0) return true;
        TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
        TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
        switch (operacao) {
        case tpInclui:
            id.CodBarras = json::Texto(o, "codigoBarraNumerico");
            id.LinhaDig = json::Texto(o, "linhaDigitavel");
            id.NossoNum = json::Texto(o, "numero");
            // An answer without a number falls back to the title's own, undoing the empty text
            // just assigned.
            if (id.NossoNum.isEmpty() && FVizeTitulo) id.NossoNum = FVizeTitulo->NossoNumero();
            CopiarIdParaTitulo(R);
            T.Carteira = json::Texto(o, "numeroCarteira");
            T.Modalidade = int(json::Inteiro(o, "numeroVariacaoCarteira"));
            T.CodigoCliente = json::Numero(o, "codigoCliente");
            T.Contrato = json::Texto(o, "numeroContratoCobranca");
            // Derived from the answer's own "numero", so it stays empty when the number above came
            // from the title.
            T.NossoNumeroCorrespondente = TrataNossoNumero(json::Texto(o, "numero"));
            LerPix(T, o, false);
            break;
        case tpConsultaDetalhe:
            LerDetalhe(R, o);
            break;
        case tpBaixa:
            T.Contrato = json::Texto(o, "numeroContratoCobranca");
            T.DataBaixa = Data(o, "dataBaixa");
            T.HoraBaixa = json::Texto(o, "horarioBaixa");
            break;
        case tpAltera:
            T.Contrato = json::Texto(o, "numeroContratoCobranca");
            // A change reports when it was applied, and that goes to the receipt instead of the
            // title record.
            R.DadosRet.Comprovante.Data = Data(o, "dataAtualizacao");
            R.DadosRet.Comprovante.Hora = json::Texto(o, "horarioAtualizacao");
            break;
        case tpPIXCriar:
        case tpPIXCancelar:
            LerPix(T, o, true);
            break;
        case tpPIXConsultar:
            id.NossoNum = json::Texto(o, "id");
            T.NossoNumero = id.NossoNum;
            T.ValorDocumento = Moeda(o, "valorOriginalTituloCobranca");
            T.DataRegistro = Data(o, "dataRegistroTituloCobranca");
            LerPix(T, o, true);
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // Members copied before the exception remain in the record, so a false result can come
        // with partly filled data.
        return false;
    }
    return true;
}

// Copies the detail answer into both records. Amounts mostly pass through Moeda and dates through
// Data; it has no exception handling of its own and relies on the try block in LerRetorno.
void TRetornoEnvio_BancoBrasil_API::LerDetalhe(TVizeBoletoRetornoWS& R, const TJson& o) {
    TVizeBoletoIDBoleto& id = R.DadosRet.IDBoleto;
    TVizeBoletoTituloRet& T = R.DadosRet.TituloRet;
    id.CodBarras = json::Texto(o, "textoCodigoBarrasTituloCobranca");
    id.LinhaDig = json::Texto(o, "codigoLinhaDigitavel");
    id.NossoNum = json::Texto(o, "id");
    if (id.NossoNum.isEmpty() && !id.LinhaDig.isEmpty())
        id.NossoNum = u"000"_s + id.LinhaDig.mid(11, 7) + id.LinhaDig.mid(19, 10);
    CopiarIdParaTitulo(R);
    T.NossoNumeroCorrespondente = TrataNossoNumero(json::Texto(o, "id"));
    T.Carteira = json::Texto(o, "numeroCarteiraCobranca");
    T.Modalidade = int(json::Inteiro(o, "numeroVariacaoCarteiraCobranca"));
    T.Contrato = json::Texto(o, "numeroContratoCobranca");
    T.SeuNumero = json::Texto(o, "numeroTituloCedenteCobranca");
    T.NumeroDocumento = json::Texto(o, "textoCampoUtilizacaoCedente");
    T.DataRegistro = Data(o, "dataRegistroTituloCobranca");
    // The movement date simply repeats the registration date, so it must be assigned after it.
    T.DataMovimento = T.DataRegistro;
    T.Vencimento = Data(o, "dataVencimentoTituloCobranca");
    T.DataDocumento = Data(o, "dataEmissaoTituloCobranca");
    T.DataCredito = Data(o, "dataCreditoLiquidacao");
    T.DataBaixa = Data(o, "dataRecebimentoTitulo");
    T.DataDesconto = Data(o, "dataDescontoTitulo");
    T.DataDesconto2 = Data(o, "dataSegundoDescontoTitulo");
    T.DataDesconto3 = Data(o, "dataTerceiroDescontoTitulo");
    T.DataMulta = Data(o, "dataMultaTitulo");
    T.DataProtesto = Data(o, "dataProtestoTituloCobranca");
    T.ValorDocumento = Moeda(o, "valorOriginalTituloCobranca");
    T.ValorAtual = json::Numero(o, "valorAtualTituloCobranca");
    T.ValorPago = Moeda(o, "valorPagoSacado");
    T.ValorRecebido = Moeda(o, "valorCreditoCedente");
    T.ValorMoraJuros = Moeda(o, "valorJuroMoraRecebido");
    T.ValorDesconto = Moeda(o, "valorDescontoUtilizado");
    T.ValorOutrosCreditos = Moeda(o, "valorOutroRecebido");
    T.ValorIOF = Moeda(o, "valorImpostoSobreOprFinanceirasRecebidoTitulo");
    T.ValorAbatimento = Moeda(o, "valorAbatimentoTotal");
    T.valorAbatimentoTituloCobranca = Moeda(o, "valorAbatimentoTituloCobranca");
    // What the answer brings is the fine received, an amount and not a rate; the flag makes
    // PercentualMulta be understood that way.
    T.MultaValorFixo = true;
    T.PercentualMulta = json::Numero(o, "valorMultaRecebido");
    T.CodigoEstadoTituloCobranca = json::Texto(o, "codigoEstadoTituloCobranca");
    T.CodigoCanalTituloCobranca = json::Texto(o, "codigoCanalPagamento");
    T.CodigoOcorrenciaCartorio = QString::number(json::Inteiro(o, "codigoOcorrenciaCartorio"));
    T.Sacado.NomeSacado = json::Texto(o, "nomeSacadoCobranca");
    T.Sacado.Logradouro = json::Texto(o, "textoEnderecoSacadoCobranca");
    T.Sacado.Bairro = json::Texto(o, "nomeBairroSacadoCobranca");
    T.Sacado.Cidade = json::Texto(o, "nomeMunicipioSacadoCobranca");
    const auto estado = EstadosTitulo().constFind(int(json::Inteiro(o, "codigoEstadoTituloCobranca")));
    if (estado != EstadosTitulo().constEnd()) T.EstadoTituloCobranca = *estado;
    // The order of the two lookups matters: state 7 first gives "BAIXADO", and write-off type 10
    // then replaces it with "COMANDADA CLIENTE - ARQUIVO". CodigoEstadoTituloCobranca keeps the 7,
    // and an unknown type leaves the state's text.
    const auto baixa = TiposBaixa().constFind(int(json::Inteiro(o, "codigoTipoBaixaTitulo")));
    if (baixa != TiposBaixa().constEnd()) T.EstadoTituloCobranca = *baixa;
}

// Creates the first return record at once, so that an empty answer, a rejection or a page without
// titles has somewhere to be reported. The first title reuses it and later ones get their own:
// three titles make three records, and none still leaves one.
bool TRetornoEnvio_BancoBrasil_API::LerListaRetorno() {
    TVizeBoletoRetornoWS* F = FVizeBoleto->CriarRetornoWebNaLista();
    F->HTTPResultCode = FHTTPResultCode;
    F->JSONEnvio = FEnvWS;
    if (FVizeTitulo) F->DadosRet.IDBoleto.NossoNum = FVizeTitulo->NossoNumero();
    if (FRetWS.isEmpty()) {
        RejeicoesSemResposta(*F, FHTTPResultCode);
        return true;
    }
    const TJson o = json::LerObjeto(FRetWS);
    F->JSON = json::Compacto(o);
    try {
        // Unlike LerRetorno, errors are looked for whatever the HTTP status, and "erros" and the
        // root's "error" can both contribute rejections.
        for (const TJson& item : json::Lista(o, "erros")) {
            TVizeBoletoRejeicao* r = F->CriarRejeicaoLista();
            r->Codigo = json::Texto(item, "codigoMensagem");
            r->Versao = json::Texto(item, "versaoMensagem");
            r->Mensagem = json::Texto(item, "textoMensagem");
            r->Ocorrencia = json::Texto(item, "codigoRetorno");
        }
        if (!json::Texto(o, "error").isEmpty()) {
            TVizeBoletoRejeicao* r = F->CriarRejeicaoLista();
            r->Codigo = json::Texto(o, "statusCode");
            r->Versao = json::Texto(o, "error");
            r->Mensagem = json::Texto(o, "message");
        }
        if (F->ListaRejeicao().Count() > 0) return true;
        bool primeiro = true;
        for (const TJson& item : json::Lista(o, "boletos")) {
            TVizeBoletoRetornoWS* R = primeiro ? F : FVizeBoleto->CriarRetornoWebNaLista();
            // The first record received these members at the top; the additional ones need their
            // own copy, including the JSON of the whole page.
            if (!primeiro) {
                R->HTTPResultCode = FHTTPResultCode;
                R->JSONEnvio = FEnvWS;
                R->JSON = F->JSON;
            }
            primeiro = false;
            // The paging members belong to the page, not to a title, so they are read from the
            // root and repeated in each record.
            R->indicadorContinuidade = json::Texto(o, "indicadorContinuidade") == u"S"_s;
            R->proximoIndice = int(json::Inteiro(o, "proximoIndice"));
            TVizeBoletoIDBoleto& id = R->DadosRet.IDBoleto;
            TVizeBoletoTituloRet& T = R->DadosRet.TituloRet;
            // No barcode or digitable line is read from a list item, so both are emptied before
            // CopiarIdParaTitulo passes them on.
            id.CodBarras.clear();
            id.LinhaDig.clear();
            id.NossoNum = json::Texto(item, "numeroBoletoBB");
            if (id.NossoNum.isEmpty() && FVizeTitulo) id.NossoNum = FVizeTitulo->NossoNumero();
            CopiarIdParaTitulo(*R);
            // Works on the number after the fallback above, so a 20-character number taken from
            // the title also yields the short one.
            T.NossoNumeroCorrespondente = TrataNossoNumero(id.NossoNum);
            T.Vencimento = Data(item, "dataVencimento");
            T.ValorDocumento = Moeda(item, "valorOriginal");
            T.Carteira = OnlyNumber(json::Texto(item, "carteiraConvenio"));
            T.Modalidade = int(json::Inteiro(item, "variacaoCarteiraConvenio"));
            T.CodigoEstadoTituloCobranca = OnlyNumber(json::Texto(item, "codigoEstadoTituloCobranca"));
            // The list brings the state as text, so the code tables used for the detail answer are
            // not consulted.
            T.EstadoTituloCobranca = json::Texto(item, "estadoTituloCobranca");
            T.Contrato = json::Texto(item, "contrato");
            T.DataRegistro = Data(item, "dataRegistro");
            T.DataMovimento = Data(item, "dataMovimento");
            T.DataCredito = Data(item, "dataCredito");
            T.DataBaixa = Data(item, "dataRecebimentoTitulo");
            T.DataDesconto = Data(item, "dataDescontoTitulo");
            T.DataDesconto2 = Data(item, "dataSegundoDescontoTitulo");
            T.DataDesconto3 = Data(item, "dataTerceiroDescontoTitulo");
            T.DataMulta = Data(item, "dataMultaTitulo");
            T.DataProtesto = Data(item, "dataProtestoTituloCobranca");
            T.ValorAtual = json::Numero(item, "valorAtual");
            T.ValorPago = Moeda(item, "valorPago");
        }
    } catch (const std::exception&) {
        // Records already added to the list stay there, the last one possibly incomplete.
        return false;
    }
    return true;
}

} // namespace qelt::collection::webservices
