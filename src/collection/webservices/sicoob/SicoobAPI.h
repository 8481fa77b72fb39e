#pragma once
#include "collection/webservices/BoletoWSREST.h"
#include "collection/webservices/JsonBoletoWS.h"

namespace qelt::collection::webservices {

// Requests of the bank's boleto API, version 3: registration, instructions by occurrence,
// write-off, the detail query and the three-step movement-file query. Version 2 derives
// from it and states only what it does otherwise.
class TBoletoW_Sicoob_V3 : public TBoletoWSREST {
public:
    explicit TBoletoW_Sicoob_V3(TBoletoWS* ABoletoWS) : TBoletoW_Sicoob_V3(ABoletoWS, false) {}

    QString ClassName() const override { return QStringLiteral("TBoletoW_Sicoob_V3"); }
    QString GerarRemessa() override;
    bool Enviar() override;
    void DefinirAuthorization() override;
    void DefinirContentType() override;
    void DefinirURL() override;
    void GerarHeader() override;
    void GerarDados() override;
    QString GerarTokenAutenticacao() override;
    void DefinirParamOAuth() override;

protected:
    TBoletoW_Sicoob_V3(TBoletoWS* ABoletoWS, bool versao2);

    // The path after the base address, the method and the body of an instruction.
    struct TPedido {
        QString caminho;
        TMetodoHTTP metodo = htPATCH;
        json::TJson corpo = json::TJson::object();
    };
    virtual TPedido Instrucao();
    virtual TPedido Pedido();
    // A body date: "yyyy-mm-dd" here.
    virtual QString Data(const QDate& data) const;

    QString NN() const;      // nosso número and check digit, without leading zeros
    QString Cli() const;     // digits of the beneficiary's code
    QString CampoNN() const; // digits of the printed nosso-número field
    QString SeuNumeroInclusao() const;
    json::TJson CorpoInclusao();
    void Desconto(json::TJson& o, bool instrucao) const;
    void Juros(json::TJson& o) const;
    void Multa(json::TJson& o) const;

    const bool fV2;

private:
    TPedido Movimentacao() const;
};

// Answers of version 3 into the titles' records and the list of movement answers.
class TRetornoEnvio_Sicoob_V3 : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Sicoob_V3"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;
    bool LerListaRetorno() override;

protected:
    // One title's answer; version 2 does not start from the title's nosso número.
    bool LerResposta(TVizeBoletoRetornoWS& R, bool nossoNumeroDoTitulo);
    // The bank's messages into rejections; version 2 adds its own forms.
    virtual void LerRejeicoes(TVizeBoletoRetornoWS& R, const json::TJson& o);
    virtual void LerInclusao(TVizeBoletoRetornoWS& R, const json::TJson& o);
    virtual void LerDetalhe(TVizeBoletoRetornoWS& R, const json::TJson& o);
    // The registration members both versions read, under the names of their version.
    void LerBoleto(TVizeBoletoRetornoWS& R, const json::TJson& r, bool v2);
    // The detail members both versions read; version 2 reads no abatement nor discounts.
    void LerTitulo(TVizeBoletoRetornoWS& R, const json::TJson& r, bool v2);
};

// Version 2: the same shape with the member names, paths, dates and envelopes of its time.
class TBoletoW_Sicoob : public TBoletoW_Sicoob_V3 {
public:
    explicit TBoletoW_Sicoob(TBoletoWS* ABoletoWS) : TBoletoW_Sicoob_V3(ABoletoWS, true) {}
    QString ClassName() const override { return QStringLiteral("TBoletoW_Sicoob"); }

protected:
    TPedido Instrucao() override;
    TPedido Pedido() override;
    QString Data(const QDate& data) const override;
};

class TRetornoEnvio_Sicoob : public TRetornoEnvio_Sicoob_V3 {
public:
    using TRetornoEnvio_Sicoob_V3::TRetornoEnvio_Sicoob_V3;
    QString ClassName() const override { return QStringLiteral("TRetornoEnvio_Sicoob"); }
    bool LerRetorno(TVizeBoletoRetornoWS* ARetornoWS) override;

protected:
    void LerRejeicoes(TVizeBoletoRetornoWS& R, const json::TJson& o) override;
    void LerInclusao(TVizeBoletoRetornoWS& R, const json::TJson& o) override;
    void LerDetalhe(TVizeBoletoRetornoWS& R, const json::TJson& o) override;
};

} // namespace qelt::collection::webservices
