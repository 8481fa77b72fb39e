/*
 * Plain data holders for the validator exchange, four requests and four answers. A caller fills a
 * request and hands it to the TVizeIntegrador method that sends it, and gets back an answer loaded
 * through SetXML. The request fields are written by AsXMLString just as they stand, with no check
 * for missing values.
 */
#pragma once
#include "fiscal/sat/ComandoIntegrador.h"

#include <QString>

// The messages of the MF-e payment validator (VFP-e) and their answers. Requests write
// themselves as integrator requests of the component "VFP-e"; answers read the whole
// answer text the integrator client received.
namespace qelt::fiscal {

// Unlike the other requests, its Clear resets the fields one by one and can therefore keep the
// payment settings.
class TEnviarPagamento {
public:
    TEnviarPagamento() { Clear(); }
    // Overwritten with a new session number when TVizeIntegrador sends the message, so a value set
    // by the caller does not reach the request.
    int Identificador = 0;
    QString ChaveAcessoValidador;
    QString ChaveRequisicao;
    QString Estabelecimento;
    QString SerialPOS;
    QString CNPJ;
    double IcmsBase = 0;
    double ValorTotalVenda = 0;
    bool HabilitarMultiplosPagamentos = false;
    bool HabilitarControleAntiFraude = false;
    QString CodigoMoeda;
    bool EmitirCupomNFCE = false;
    QString OrigemPagamento;

    void Clear();
    QString AsXMLString() const;
    // Loads the fields from a flat XML; the flags, CodigoMoeda and OrigemPagamento stay.
    void SetAsXMLString(const QString& AValue);
};

// Its fields return in TRespostaVerificarStatusValidador under the same names, apart from the
// identifier and the key.
class TStatusPagamento {
public:
    int Identificador = 0;
    QString ChaveAcessoValidador;
    QString CodigoAutorizacao;
    QString Bin;
    QString DonoCartao;
    QString DataExpiracao;
    QString InstituicaoFinanceira;
    int Parcelas = 0;
    QString CodigoPagamento;
    double ValorPagamento = 0;
    int IDFila = 0;
    QString Tipo;
    int UltimosQuatroDigitos = 0;

    // Assigning a fresh object resets to the initialisers above, so a new field needs no line
    // here.
    void Clear() { *this = TStatusPagamento(); }
    QString AsXMLString() const;
};

// IDFila goes first among the parameters; text fields left empty are still passed to the writer as
// empty values.
class TRespostaFiscal {
public:
    int Identificador = 0;
    QString ChaveAcessoValidador;
    int IDFila = 0;
    QString ChaveAcesso;
    QString Nsu;
    QString NumerodeAprovacao;
    QString Bandeira;
    QString Adquirente;
    QString CNPJ;
    QString ImpressaoFiscal;
    QString NumeroDocumento;

    void Clear() { *this = TRespostaFiscal(); }
    QString AsXMLString() const;
};

class TVerificarStatusValidador {
public:
    int Identificador = 0;
    QString ChaveAcessoValidador;
    int IDFila = 0;
    QString CNPJ;

    void Clear() { *this = TVerificarStatusValidador(); }
    QString AsXMLString() const;
};

// IntegradorResposta holds the header of the answer and the other fields its content, both read
// from the same text.
class TRespostaPagamento {
public:
    TIntegradorResposta IntegradorResposta;
    int IDPagamento = 0;
    QString Mensagem;
    QString StatusPagamento;
    QString Retorno;
    const QString& XML() const { return xml_; }
    void SetXML(const QString& AValue);
    void Clear();

private:
    QString xml_;
};

// Retorno is the content of the "retorno" element, or the whole text when the answer is not XML of
// the integrator.
class TRespostaStatusPagamento {
public:
    TIntegradorResposta IntegradorResposta;
    QString Retorno;
    // The text as given to SetXML, kept even after Clear.
    const QString& XML() const { return xml_; }
    void SetXML(const QString& AValue);
    void Clear();

private:
    QString xml_;
};

// Numeric fields are 0 both when the answer says 0 and when it lacks the element; look at XML() to
// tell them apart.
class TRespostaVerificarStatusValidador {
public:
    TIntegradorResposta IntegradorResposta;
    QString CodigoAutorizacao;
    QString Bin;
    QString DonoCartao;
    QString DataExpiracao;
    QString InstituicaoFinanceira;
    int Parcelas = 0;
    int UltimosQuatroDigitos = 0;
    QString CodigoPagamento;
    double ValorPagamento = 0;
    int IDFila = 0;
    QString Tipo;
    QString Retorno;
    const QString& XML() const { return xml_; }
    void SetXML(const QString& AValue);
    void Clear();

private:
    QString xml_;
};

// IdRespostaFiscal comes from the "retorno" element or from a bare answer text.
class TRetornoRespostaFiscal {
public:
    TIntegradorResposta IntegradorResposta;
    QString IdRespostaFiscal;
    const QString& XML() const { return xml_; }
    void SetXML(const QString& AValue);
    void Clear();

private:
    QString xml_;
};

} // namespace qelt::fiscal
