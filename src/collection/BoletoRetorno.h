/*
 * Holds a bank's answer as a tree of plain values under TVizeBoletoRetornoWS: the header, the
 * returned data with its title, and a list of rejections. Whoever reads the answer fills the
 * public fields directly; little is checked or derived here. Assign carries an answer from one
 * object to another and in most types replaces everything. The header and the answer itself
 * differ, since the first can keep its branch and account and the second adds to its rejections.
 */
#pragma once
#include "collection/BoletoTipos.h"
#include "collection/OwningList.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

// What a bank web service answers for one title; every text empty and number 0 when new.
namespace qelt::collection {

// Branch and account are private so that their setters can refuse empty text. Plain assignment
// with = bypasses that and copies them even when empty.
class TVizeBoletoHeader {
public:
    QString Versao, Autenticacao, Usuario_Servico, Usuario;
    TOperacao Operacao = tpInclui;
    int Indice = 0;
    QString Sistema_Origem;
    const QString& Agencia() const { return fAgencia; }
    void SetAgencia(const QString& value); // an empty value keeps the stored one
    const QString& ContaCorrente() const { return fContaCorrente; }
    void SetContaCorrente(const QString& value);
    QString Id_Origem;
    QDateTime Data_Hora;
    QString Id_Processo, CNPJCPF_Beneficiario;

    // Every other field is replaced, including by an empty one; branch and account change only
    // when the source has them filled.
    void Assign(const TVizeBoletoHeader& source);

private:
    QString fAgencia, fContaCorrente;
};

class TVizeBoletoControleNegocial {
public:
    // OriRetorno and CodRetorno are separate from the fields of the same names in
    // TVizeBoletoRetornoWS; setting one pair leaves the other as it was.
    QString OriRetorno, CodRetorno, NSU, Retorno;
    void Assign(const TVizeBoletoControleNegocial& source) { *this = source; }
};

class TVizeBoletoComprovante {
public:
    QDate Data;
    // The time is kept as text beside a real date, so nothing here checks its form.
    QString Hora;
    void Assign(const TVizeBoletoComprovante& source) { *this = source; }
};

class TVizeBoletoIDBoleto {
public:
    // CodBarras, LinhaDig and URL also exist in TVizeBoletoTituloRet, and filling them here does
    // not fill them there.
    QString IDBoleto, CodBarras, LinhaDig, NossoNum, URL, URLPDF;
    void Assign(const TVizeBoletoIDBoleto& source) { *this = source; }
};

class TVizeBoletoSacadoRet {
public:
    // An answer that gives no person type reads as pFisica, the same as one that reports it.
    TVizePessoa Pessoa = pFisica;
    QString NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email, Fone;
    void Assign(const TVizeBoletoSacadoRet& source) { *this = source; }
};

class TVizeBoletoSacadoAvalistaRet {
public:
    TVizePessoa Pessoa = pFisica;
    QString NomeAvalista, CNPJCPF;
    void Assign(const TVizeBoletoSacadoAvalistaRet& source) { *this = source; }
};

// The title as the bank reports it.
class TVizeBoletoTituloRet {
public:
    QString CodBarras, LinhaDig, URL, Instrucao1, Instrucao2, Instrucao3;
    int Parcela = 0;
    double PercentualMulta = 0;
    bool MultaValorFixo = false;
    QString SeuNumero;
    TVizeTipoDiasIntrucao TipoDiasProtesto = diCorridos;
    // Dates start null, which tells an unreported date from a real one, so test isNull before
    // using any of them.
    QDate Vencimento, DataDocumento;
    QString NumeroDocumento, EspecieDoc;
    TVizeAceiteTitulo Aceite = atSim;
    QDate DataProcessamento;
    QString NossoNumero, NossoNumeroCorrespondente, UsoBanco, Carteira, EspecieMod;
    double ValorDocumento = 0;
    QStringList Mensagem, Informativo, Instrucoes;
    TVizeBoletoSacadoRet Sacado;
    TVizeBoletoSacadoAvalistaRet SacadoAvalista;
    QDate DataCredito, DataAbatimento, DataDesconto, DataDesconto2, DataDesconto3, DataMoraJuros, DataMulta,
        DataProtesto;
    int DiasDeProtesto = 0;
    QDate DataBaixa;
    QString HoraBaixa;
    QDate DataLimitePagto;
    // Zero stands both for an amount of zero and for one that was never filled in; no flag tells
    // them apart.
    double ValorDespesaCobranca = 0, ValorAbatimento = 0, valorAbatimentoTituloCobranca = 0,
           ValorDesconto = 0, ValorDesconto2 = 0, ValorDesconto3 = 0, ValorMoraJuros = 0, ValorMulta = 0,
           ValorIOF = 0, ValorOutrasDespesas = 0, ValorOutrosCreditos = 0, ValorRecebido = 0;
    QString CodigoMora;
    TVizeCarteiraEnvio CarteiraEnvio = tceCedente;
    TVizeCodigoNegativacao CodigoNegativacao = cnNenhum;
    TVizeCodigoDesconto CodigoDesconto = cdSemDesconto;
    // The starting type is a daily amount, not cjIsento, so a title without interest shows as
    // cjValorDia with ValorMoraJuros at 0. CodigoMulta starts the same way, at cmValorFixo.
    TVizeCodigoJuros CodigoMoraJuros = cjValorDia;
    TVizeCodigoMulta CodigoMulta = cmValorFixo;
    double ValorPago = 0;
    TVizeCaracTitulo CaracTitulo = tcSimples;
    TTipo_Pagamento TipoPagamento = tpAceita_Qualquer_Valor;
    int QtdePagamentoParcial = 0, QtdeParcelas = 0;
    double ValorMinPagamento = 0, ValorMaxPagamento = 0, PercentualMinPagamento = 0,
           PercentualMaxPagamento = 0;
    int Modalidade = 0;
    // A double holds whole numbers exactly only up to 2^53, which covers any code of 15 digits.
    double CodigoCliente = 0;
    QDate DataRegistro;
    double ValorAtual = 0;
    QString Contrato, CodigoEstadoTituloCobranca, CodigoCanalTituloCobranca, EstadoTituloCobranca,
        CodigoOcorrenciaCartorio;
    QDate DataMovimento;
    QString EMV, UrlPix, TxId;
    double ValorTarifa = 0;
    TVizeResponEmissao ResponsavelPelaEmissao = tbCliEmite;
    int LiquidadoBanco = 0;

    // Replaces the whole title: the text lists are overwritten, not joined, and empty source
    // fields erase filled ones.
    void Assign(const TVizeBoletoTituloRet& source) { *this = source; }
};

class TVizeBoletoDadosRet {
public:
    TVizeBoletoControleNegocial ControleNegocial;
    TVizeBoletoComprovante Comprovante;
    QString Excecao;
    TVizeBoletoIDBoleto IDBoleto;
    TVizeBoletoTituloRet TituloRet;
    // The members are plain values, so this one assignment copies the nested title, payer and
    // guarantor too.
    void Assign(const TVizeBoletoDadosRet& source) { *this = source; }
};

// One error or rejection reported by the bank.
class TVizeBoletoRejeicao {
public:
    QString Campo, Mensagem, Valor, Codigo, Versao, Ocorrencia;
    void Assign(const TVizeBoletoRejeicao& source) { *this = source; }
};

using TVizeBoletoListaRejeicao = TOwningList<TVizeBoletoRejeicao>;

// One answer of a bank web service.
class TVizeBoletoRetornoWS {
public:
    TVizeBoletoHeader Header;
    QString CodRetorno, OriRetorno, MsgRetorno;
    // Stays 0 until a status is stored, and 0 is no valid HTTP status.
    int HTTPResultCode = 0;
    QString JSON, JSONEnvio;
    TVizeBoletoDadosRet DadosRet;
    bool indicadorContinuidade = false;
    int proximoIndice = 0;
    // What the transport saw, apart from what the bank's parser read from it: no answer at
    // all (with the transport's words), the answer's content type and text, and why the
    // parser could not read it.
    bool SemResposta = false;
    // These flags are independent and nothing here keeps them in step, so code that fills an
    // answer sets each one that applies.
    bool TempoEsgotado = false;
    bool NaoEnviado = false; // the request was refused here, before anything left
    QString FalhaTransporte, TipoConteudo, Resposta, FalhaLeitura;

    const TVizeBoletoListaRejeicao& ListaRejeicao() const { return fListaRejeicao; }
    TVizeBoletoListaRejeicao& ListaRejeicao() { return fListaRejeicao; }
    // Adds an empty rejection and returns it for filling. The list owns it, so the caller must not
    // delete it.
    TVizeBoletoRejeicao* CriarRejeicaoLista();
    // Copies every value and appends copies of the source's rejections to this list.
    void Assign(const TVizeBoletoRetornoWS& source);

private:
    // Assign never empties this list. Reusing an answer keeps its earlier rejections, and
    // assigning an answer to itself turns 2 into 4.
    TVizeBoletoListaRejeicao fListaRejeicao;
};

using TListaVIZeBoletoRetornoWS = TOwningList<TVizeBoletoRetornoWS>;

} // namespace qelt::collection
