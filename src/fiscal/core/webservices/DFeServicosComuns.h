#pragma once
#include "fiscal/core/dfe/InutilizacaoDFe.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/webservices/ConsCad.h"
#include "fiscal/core/webservices/DFeWebServiceDocumento.h"
#include "fiscal/core/webservices/DistDFeInt.h"
#include "fiscal/core/webservices/RetEnvDFe.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>

namespace qelt::fiscal {

class TConfiguracoes;
class TWebServicesConf;

// What the register query of every fiscal component keeps: the one key asked for and the
// authority's answer.
class TDFeCadastroConsultado {
public:
    const QString& IE() const { return ie_; }
    const QString& CNPJ() const { return cnpj_; }
    const QString& CPF() const { return cpf_; }
    // Setting one of the three to a value clears the other two.
    void SetIE(const QString& v);
    void SetCNPJ(const QString& v);
    void SetCPF(const QString& v);

    const QString& versao() const { return versao_; }
    const QString& verAplic() const { return verAplic_; }
    int cStat() const { return cStat_; }
    const QString& xMotivo() const { return xMotivo_; }
    const QDateTime& DhCons() const { return dhCons_; }
    int cUF() const { return cUF_; }
    TRetConsCad& RetConsCad() const { return *ret_; }

protected:
    // Forgets the last answer; the state code starts as the configured one.
    void LimparCadastro(int cUFConfigurado);
    TConsCad PedidoCadastro(const QString& UF, const QString& versao) const;
    // Reads the answer body; true when the register was found (111 or 112).
    bool LerCadastro(const QString& retWS);
    QString MsgLogCadastro() const;

private:
    QString ie_, cnpj_, cpf_, versao_, verAplic_, xMotivo_;
    int cStat_ = 0, cUF_ = 0;
    QDateTime dhCons_;
    std::unique_ptr<TRetConsCad> ret_ = std::make_unique<TRetConsCad>();
};

// The head of an authority's answer that the document services of every fiscal component
// keep and show alike.
class TDFeRespostaServico {
public:
    const QString& versao() const { return versao_; }
    TpcnTipoAmbiente TpAmb() const { return tpAmb_; }
    const QString& verAplic() const { return verAplic_; }
    int cStat() const { return cStat_; }
    const QString& xMotivo() const { return xMotivo_; }
    int cUF() const { return cUF_; }
    const QDateTime& dhRecbto() const { return dhRecbto_; }

protected:
    // Forgets the last answer; environment and state start as configured (kept without
    // settings).
    void LimparResposta(const TConfiguracoes* conf);
    // The head fields every answer has; the receipt time is each answer's own.
    template <class TRet> void LerResposta(const TRet& r) {
        versao_ = r.versao;
        tpAmb_ = r.tpAmb;
        verAplic_ = r.verAplic;
        cStat_ = r.cStat;
        xMotivo_ = r.xMotivo;
        cUF_ = r.cUF;
    }

    QString versao_, verAplic_, xMotivo_;
    TpcnTipoAmbiente tpAmb_ = taHomologacao;
    int cStat_ = 0, cUF_ = 0;
    QDateTime dhRecbto_;
};

// What the batch reception of every fiscal component keeps: the batch number, and the
// receipt or protocol of the answer.
class TDFeLoteEnviado : public TDFeRespostaServico {
public:
    QString Lote() const { return lote_.trimmed(); }
    void SetLote(const QString& valor) { lote_ = valor; }
    QString Recibo() const { return recibo_.trimmed(); }
    int TMed() const { return TMed_; }
    const QString& Protocolo() const { return protocolo_; }

protected:
    // Forgets the last answer (the batch number stays).
    void LimparLote(const TConfiguracoes* conf);
    // Reads a receipt answer of an asynchronous batch; true when received (103).
    bool LerLoteRecebido(TretEnvDFe& r, const QString& texto);

    QString lote_, recibo_, protocolo_;
    int TMed_ = 0;
};

// What the number voiding of every fiscal component keeps: the justification and the
// authority's answer.
class TDFeNumerosInutilizados : public TDFeRespostaServico {
public:
    explicit TDFeNumerosInutilizados(int modeloPadrao) : Modelo(modeloPadrao) {}

    QString CNPJ;
    int Modelo;
    int Serie = 0;
    int Ano = 0;
    int NumeroInicial = 0;
    int NumeroFinal = 0;
    // The range asked for, all at once.
    void DefinirFaixa(const QString& ACNPJ, int AAno, int AModelo, int ASerie, int ANumeroInicial,
                      int ANumeroFinal);
    const QString& Justificativa() const { return justificativa_; }

protected:
    // The refusal of a justification, empty when it is good; `documento` completes
    // "numeração ..." ("da Nota Fiscal Eletronica", "do Conhecimento Eletronico").
    static QString ErroJustificativa(const QString& texto, const QString& documento);
    // The request of this range in the configured environment and state; the model sets
    // its own number fields.
    void PreencherPedido(TPedidoInutDFe& pedido, const TWebServicesConf& ws, const QString& versao) const;
    template <class TRet> void LerInutilizacao(const TRet& r) {
        LerResposta(r);
        dhRecbto_ = r.dhRecbto;
    }
    QString MsgLogInutilizacao() const;

    QString justificativa_;
};

// What the event sender of every fiscal component keeps of the batch answer.
class TDFeEventoEnviado {
public:
    int cStat() const { return cStat_; }
    const QString& xMotivo() const { return xMotivo_; }
    TpcnTipoAmbiente TpAmb() const { return tpAmb_; }

protected:
    // Forgets the last answer; the environment starts as configured (kept without settings).
    void LimparEvento(const TConfiguracoes* conf);
    // Reads the answer body into the component's answer and keeps its head.
    template <class TRet> void LerEvento(TRet& ret, const QString& retWS) {
        ret.XmlRetorno = retWS;
        ret.LerXml();
        cStat_ = ret.cStat;
        xMotivo_ = ret.xMotivo;
        tpAmb_ = ret.tpAmb;
    }
    // The log text of a batch answer, with the first event's registration time.
    template <class TRet> static QString MsgLogEvento(const TRet& ret) {
        QString log = FormatarLogDFe(
            QStringLiteral("Versão Layout: %s \r\nAmbiente: %s \r\nVersão Aplicativo: %s \r\n"
                           "Status Código: %s \r\nStatus Descrição: %s \r\n"),
            {ret.versao, AmbienteLogDFe(ret.tpAmb), ret.verAplic, QString::number(ret.cStat), ret.xMotivo});
        if (ret.retEvento.Count() > 0)
            log += QStringLiteral("Recebimento: ") +
                   DataHoraLogDFe(ret.retEvento[0].RetInfEvento.dhRegEvento) + QStringLiteral(" \r\n");
        return log;
    }

    int cStat_ = 0;
    QString xMotivo_, cnpj_, ie_;
    TpcnTipoAmbiente tpAmb_ = taHomologacao;
};

// What the distribution of documents of interest of every fiscal component asks for and
// keeps: the files of the last answer, named and listed.
class TDFeDocumentosDistribuidos {
public:
    // `tpDFe` is the answer's kind of document ("NFe", "CTe").
    explicit TDFeDocumentosDistribuidos(const QString& tpDFe) : tpDFe_(tpDFe) {}

    int cUFAutor = 0;
    QString CNPJCPF;
    QString ultNSU;
    QString NSU;

    const QString& NomeArq() const { return nomeArq_; }
    const QStringList& ListaArqs() const { return *listaArqs_; }
    TRetDistDFeInt& retDistDFeInt() const { return *ret_; }

protected:
    void LimparDistribuicao();

    QString nomeArq_;
    std::unique_ptr<QStringList> listaArqs_ = std::make_unique<QStringList>();
    std::unique_ptr<TRetDistDFeInt> ret_;

private:
    QString tpDFe_;
};

// The log and error texts of the distribution of documents of interest.
QString MsgLogDistDFe(const TRetDistDFeInt& ret);
QString MsgErroDistDFe();

// The version attribute of a ready-made message (empty when it has none).
QString VersaoDoXmlEnvio(const QString& xml);

// The sender of a ready-made XML to a given address and action, over a component's call
// base: it returns the SOAP body as it came.
template <class TBase> class TDFeEnvioWebServiceDe : public TBase {
public:
    using TBase::TBase;

    void Clear() override {
        TBase::Clear();
        versao_.clear();
    }

    QString XMLEnvio;
    QString URLEnvio;
    QString SoapActionEnvio;
    const QString& Versao() const { return versao_; }

protected:
    void DefinirURL() override { this->FPURL = URLEnvio; }
    void DefinirServicoEAction() override {
        this->FPServico = SoapActionEnvio;
        this->FPSoapAction = SoapActionEnvio;
    }
    void DefinirDadosMsg() override {
        versao_ = VersaoDoXmlEnvio(XMLEnvio);
        this->FPDadosMsg = XMLEnvio;
    }
    QString GerarVersaoDadosSoap() override {
        return QStringLiteral("<versaoDados>") + versao_ + QStringLiteral("</versaoDados>");
    }
    bool TratarResposta() override {
        // The body under any prefix; an answer without one is a failure, never an empty success.
        this->FPRetWS = ConteudoElementoDFe(this->FPRetornoWS, QStringLiteral("Body"));
        this->VerificarSemResposta();
        return true;
    }
    QString GerarMsgErro(const std::exception&) override {
        return QStringLiteral("WebService: ") + this->FPServico +
               QStringLiteral("\r\n- Inativo ou Inoperante tente novamente.");
    }

private:
    QString versao_;
};

} // namespace qelt::fiscal
