#pragma once
#include "fiscal/sat/Integrador.h"
#include "fiscal/sat/VizeSAT.h"
#include "platform/posprinter/VizePosPrinter.h"
#include "printouts/sat/ExtratoSat.h"
#include "sat/ServicoSat.h"

#include <QObject>
#include <memory>

namespace qelt::core {
class TContextoAplicacao;
}

namespace qelt::sat {

// The SAT data module: the program's one SAT component with its integrator and extract
// printers, configured from the database before every use of the device. It hands the
// component the activation code and the AC signature only when asked, deciphered from the
// settings, and never logs or shows them. The component is the context's (a module built
// without one, as tests do, holds its own).
class TDMSat : public QObject {
    std::unique_ptr<fiscal::sat::TVizeSAT> proprio_;

public:
    explicit TDMSat(QObject* parent = nullptr, core::TContextoAplicacao* contexto = nullptr);
    ~TDMSat() override;

    // Components; the module unhooks its own from the component when it goes.
    fiscal::sat::TVizeSAT& VIZeSAT1;
    printouts::sat::TVizeSATExtratoA4 VIZeSATExtratoFortes1;
    printouts::sat::TVizeSATExtratoESCPOS VIZeSATExtratoESCPOS1;
    posprinter::TVizePosPrinter VIZePosPrinter1;
    fiscal::TVizeIntegrador VIZeIntegrador1;

    void ConfiguraSAT();
    void ConfiguraImpressoraSAT();
    void VIZeSAT1GetcodigoDeAtivacao(QByteArray& Chave);
    void VIZeSAT1GetsignAC(QByteArray& Chave);
    void EnviarPagamentoPOS(const QString& aChaveAcessoValidador, const QString& aEstabelecimento,
                            const QString& aSerialPOS, const QString& aCNPJ, double aTotalIcms,
                            double aTotalVenda, const QString& aOrigem);
    void EnviarPagamentoTEF(int aVenda);
    // A payment to the validator under its test key (a setting), with the POS serial asked;
    // shows the raw answer.
    void EnviaPagamentoTeste(const QString& aEmitente, double aICMSBase, double aTotalVenda);
    static QString GetErroMFe(const QString& AXML);

    // The rules of the coupons for the current session of the shared data module.
    TServicoSat Servico() const;
    // The receipt printer's log of the day, under CFe/Log.
    QString ArqLogPosPrinter;
    // The settings read by the last configuration.
    const TConfigSat& Configuracao() const { return cfg_; }

private:
    core::TSessao sessao() const;
    static QString GetPastaCFe();
    static QString GetPastaLog();
    void ConfiguraLog();
    static QString GerarChaveRequisicao();
    void enviaValidador(const std::function<void()>& envio);
    // One payment message to the validator, through the MF-e driver when that is the model.
    std::unique_ptr<fiscal::TRespostaPagamento>
    enviaPagamento(const QString& chave, const QString& requisicao, const QString& estabelecimento,
                   const QString& serial, const QString& cnpj, double icms, double total,
                   const QString& origem);
    TConfigSat cfg_;
};

extern TDMSat* DMSat;

} // namespace qelt::sat
