#pragma once
#include "collection/BoletoRetorno.h"
#include "collection/BoletoTipos.h"
#include "collection/OwningList.h"
#include "collection/TipoOcorrencia.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QStringList>
#include <memory>

namespace qelt::collection {

class TVizeBoleto;
class TVizeTitulo;

class TVizeSacadoAvalista {
public:
    TVizePessoa Pessoa = pFisica;
    QString NomeAvalista, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email, Fone,
        InscricaoNr;
};

// The payer; its CNPJCPF is neither checked nor formatted.
class TVizeSacado {
public:
    TVizePessoa Pessoa = pFisica;
    TVizeSacadoAvalista SacadoAvalista;
    const QString& Avalista() const { return SacadoAvalista.NomeAvalista; }
    void SetAvalista(const QString& value) {
        if (value != SacadoAvalista.NomeAvalista) SacadoAvalista.NomeAvalista = value;
    }
    QString NomeSacado, CNPJCPF, Logradouro, Numero, Complemento, Bairro, Cidade, UF, CEP, Email, Fone,
        Mensagem;
};

// Settlement reported by a return file.
class TVizeTituloLiquidacao {
public:
    int Banco = 0;
    QString Agencia, Origem, FormaPagto;
};

class TVizeDadosNFe {
public:
    QString NumNFe;
    double ValorNFe = 0;
    QDate EmissaoNFe;
    QString ChaveNFe; // the 44-digit access key
};
using TVizeListadeNFes = TOwningList<TVizeDadosNFe>;

// PIX data of a hybrid boleto.
class TVizeBoletoPIXQRCode {
public:
    QString url, txId, emv; // emv: the full BR Code payload

    // Builds the dynamic BR Code of the title's beneficiary for the location AURL.
    void PIXQRCodeDinamico(const QString& AURL, const QString& ATXID, TVizeTitulo* ATitulo);
};

// The remittance command or return event of a title; its code and text come from the bank.
class TVizeOcorrencia {
public:
    explicit TVizeOcorrencia(TVizeTitulo* owner) : fTitulo(owner) {}
    TVizeTipoOcorrencia Tipo = toRemessaRegistrar;
    TVizeComplementoOcorrenciaOutrosDados ComplementoOutrosDados = TCompDesconto;
    QString CodigoBanco() const;
    QString Descricao() const;
    // The code a return file gave outside the layout's table, where the layout keeps it: it is
    // then what CodigoBanco and Descricao tell, rather than some code of the table.
    QString CodigoDesconhecido;

private:
    TVizeTitulo* fTitulo;
};

// One boleto. Created by TVizeBoleto::CriarTituloNaLista; several setters consult the
// component's bank, so the bank is chosen before titles are filled.
class TVizeTitulo {
public:
    explicit TVizeTitulo(TVizeBoleto* owner);
    // With the bank's payment place and the processing time given: the return readers make
    // titles by the thousand and take both once per file.
    TVizeTitulo(TVizeBoleto* owner, const QString& localPagamento, const QDateTime& processamento);
    TVizeTitulo(const TVizeTitulo&) = delete;
    TVizeTitulo& operator=(const TVizeTitulo&) = delete;

    TVizeBoleto* VIZeBoleto() const { return fVIZeBoleto; }

    QString LocalPagamento;
    const QDate& Vencimento() const { return fVencimento; }
    void SetVencimento(const QDate& value);
    QDate DataDocumento;
    QString NumeroDocumento;
    QString EspecieDoc = QStringLiteral("DM");
    TVizeAceiteTitulo Aceite = atNao;
    QDateTime DataProcessamento;
    // Reading takes the web-service answer's nosso número when the stored one is all zeros.
    QString NossoNumero();
    const QString& NossoNumeroArmazenado() const { return fNossoNumero; }
    void SetNossoNumero(QStringView value);
    const QString& Carteira() const { return fCarteira; }
    void SetCarteira(const QString& value);
    TVizeCarteiraEnvio CarteiraEnvio;
    TVizeCodigoDesconto CodigoDesconto = cdSemDesconto;
    TVizeCodigoJuros CodigoMoraJuros = cjValorDia;
    TVizeCodigoMulta CodigoMulta = cmValorFixo;
    TVizeCodigoNegativacao CodigoNegativacao = cnNenhum;
    double ValorDocumento() const { return fValorDocumento; }
    void SetValorDocumento(double value);
    // A whole number of cents (a return file's amount), at two decimals as it stands.
    void SetValorDocumentoCentavos(qint64 centavos);
    int Parcela() const { return fParcela; }
    void SetParcela(int value);
    int TotalParcelas() const { return fTotalParcelas; }
    void SetTotalParcelas(int value);
    QString CodigoLiquidacao;
    QString CodigoLiquidacaoDescricao;
    bool Verso = false;
    TVizeOcorrencia OcorrenciaOriginal{this};
    TVizeTipoDesconto TipoDesconto = tdNaoConcederDesconto;
    TVizeTipoDesconto TipoDesconto2 = tdNaoConcederDesconto;
    TVizeTipoDesconto TipoDesconto3 = tdNaoConcederDesconto;
    QStringList MotivoRejeicaoComando;
    QStringList DescricaoMotivoRejeicaoComando;
    QDate DataOcorrencia, DataCredito, DataAbatimento, DataDesconto, DataDesconto2, DataDesconto3,
        DataMoraJuros, DataMulta;
    const QDate& DataProtesto() const { return fDataProtesto; }
    void SetDataProtesto(const QDate& value);
    int DiasDeProtesto() const { return fDiasDeProtesto; }
    void SetDiasDeProtesto(int value);
    const QDate& DataNegativacao() const { return fDataNegativacao; }
    void SetDataNegativacao(const QDate& value);
    int DiasDeNegativacao() const { return fDiasDeNegativacao; }
    void SetDiasDeNegativacao(int value);
    QDate DataBaixa;
    QDate DataLimitePagto;
    QString HoraBaixa;
    double ValorDespesaCobranca = 0, ValorAbatimento = 0, ValorDesconto = 0, ValorDesconto2 = 0,
           ValorDesconto3 = 0;
    double ValorMoraJuros = 0; // a value or a rate, by CodigoMoraJuros
    double ValorIOF = 0, ValorOutrasDespesas = 0, ValorOutrosCreditos = 0, ValorPago = 0, ValorRecebido = 0;
    QString SeuNumero;
    double PercentualMulta = 0; // a money value when MultaValorFixo
    bool MultaValorFixo = false;
    double ValorDescontoAntDia = 0;
    const QString& CodigoMora() const { return fCodigoMora; }
    void SetCodigoMora(const QString& value);
    TVizeTipoDiasIntrucao TipoDiasProtesto() const { return fTipoDiasProtesto; }
    void SetTipoDiasProtesto(TVizeTipoDiasIntrucao value);
    TVizeTipoDiasIntrucao TipoDiasNegativacao() const { return fTipoDiasNegativacao; }
    void SetTipoDiasNegativacao(TVizeTipoDiasIntrucao value);
    TVizeTipoImpressao TipoImpressao = tipNormal;
    // The typeable line read from a return file; bank layouts fill it.
    const QString& LinhaDigitada() const { return fLinhaDigitada; }
    void SetLinhaDigitada(const QString& value) { fLinhaDigitada = value; }
    const QString& CodigoGeracao() const { return fCodigoGeracao; }
    void SetCodigoGeracao(const QString& value);
    TVizeTituloLiquidacao Liquidacao;
    TVizeCaracTitulo CaracTitulo;
    TTipo_Pagamento TipoPagamento = tpAceita_Qualquer_Valor;
    int QtdePagamentoParcial = 0, QtdeParcelas = 0;
    double ValorMinPagamento = 0, ValorMaxPagamento = 0, PercentualMinPagamento = 0,
           PercentualMaxPagamento = 0;
    const TVizeListadeNFes& ListaDadosNFe() const { return fListaDadosNFe; }
    // Filled from the web-service answer when emv is still empty.
    TVizeBoletoPIXQRCode* QrCode();
    void SetQrCode(std::unique_ptr<TVizeBoletoPIXQRCode> value);
    // Made on first change (a return file's thousands of titles need none); until then the
    // const one is an empty answer.
    TVizeBoletoRetornoWS& RetornoWeb();
    const TVizeBoletoRetornoWS& RetornoWeb() const;
    // Forgets the answer, so the next request's is read alone.
    void LimparRetornoWeb();

    TVizeDadosNFe* CriarNFeNaLista();
    // Print or export this one title through the component's printout.
    void Imprimir();
    void Imprimir(QIODevice& AStream);
    QString GerarPDF();
    void GerarPDF(QIODevice& AStream);
    // E-mails this one title through the component's mail link.
    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList& sMensagem,
                     bool EnviaPDF, const QStringList& sCC = {}, const QStringList& Anexos = {},
                     const QStringList& AReplyTo = {});
    // Loads the picture file ArquivoLogoEmp into picture when it exists; false leaves it unchanged.
    bool CarregaLogoEmp(QByteArray& picture) const;

    QString NossoNumeroCorrespondente;
    QString UsoBanco;
    QString EspecieMod;
    QStringList Mensagem;
    QStringList Informativo;
    QString Instrucao1, Instrucao2, Instrucao3, Instrucao4, Instrucao5;
    TVizeSacado Sacado;
    QStringList Detalhamento;
    QString ArquivoLogoEmp;
    QString Competencia;
    QString OrgaoNegativador;
    QString Referencia, Versao;
    QString TextoLivre;

private:
    int IndiceNaLista() const; // after the printout and list checks
    int TamanhoMaximoNossoNumero(const QString& nossoNumero) const;
    void AtualizarProtesto();
    void AtualizarNegativacao();

    TVizeBoleto* fVIZeBoleto;
    QDate fVencimento;
    QString fNossoNumero;
    QString fCarteira;
    double fValorDocumento = 0;
    int fParcela = 0, fTotalParcelas = 0;
    QDate fDataProtesto, fDataNegativacao;
    int fDiasDeProtesto = 0, fDiasDeNegativacao = 0;
    TVizeTipoDiasIntrucao fTipoDiasProtesto = diCorridos, fTipoDiasNegativacao = diCorridos;
    std::unique_ptr<TVizeBoletoRetornoWS> fRetornoWeb;
    QString fCodigoMora;
    QString fLinhaDigitada;
    QString fCodigoGeracao = QStringLiteral("2");
    TVizeListadeNFes fListaDadosNFe;
    std::unique_ptr<TVizeBoletoPIXQRCode> fQrCode;
    bool fSemQrCode = false; // set to none on purpose
};

using TListadeBoletos = TOwningList<TVizeTitulo>;

} // namespace qelt::collection
