#pragma once
#include "fiscal/core/webservices/DFeComponente.h"

#include <memory>

namespace qelt::fiscal {

// The fiscal component of one model. `TFamilia` names the model's types and facts:
//   TStatus, kOcioso, kEmail    its state of work, idle and while mailing;
//   TConf                        its settings;
//   TLayout                      its services;
//   NameSpace(), Prefixo(modelo), Servico(layout), Versao(versaoDF)
//                                its namespace, table prefix, service name and version number.
template <class TFamilia> class TComponenteDFe : public TVizeDFe {
public:
    using TStatus = typename TFamilia::TStatus;
    using TConf = typename TFamilia::TConf;
    using TLayout = typename TFamilia::TLayout;
    using TVizeDFe::TVizeDFe;

    TConf& Configuracoes() const { return static_cast<TConf&>(TVizeDFe::Configuracoes()); }

    // The state of work, told to OnStatusChange on each change.
    TStatus Status() const { return status_; }
    void SetStatus(TStatus novo) {
        if (novo == status_) return;
        status_ = novo;
        if (OnStatusChange) OnStatusChange(*this);
    }

    void EnviarEmail(const QString& sPara, const QString& sAssunto, const QStringList* sMensagem = nullptr,
                     const QStringList* sCC = nullptr, const QStringList* Anexos = nullptr,
                     const QByteArray* StreamDFe = nullptr, const QString& NomeArq = {},
                     const QStringList* sReplyTo = nullptr, const QStringList* sBCC = nullptr) override {
        SetStatus(TFamilia::kEmail);
        try {
            TVizeDFe::EnviarEmail(sPara, sAssunto, sMensagem, sCC, Anexos, StreamDFe, NomeArq, sReplyTo,
                                  sBCC);
        } catch (...) {
            SetStatus(TFamilia::kOcioso);
            throw;
        }
        SetStatus(TFamilia::kOcioso);
    }

    QString GetNomeModeloDFe() override { return TFamilia::Prefixo(Configuracoes().Geral().ModeloDF()); }
    QString GetNameSpaceURI() const override { return QLatin1String(TFamilia::NameSpace()); }

    // The version of a service in the table for the configured state and environment, "4.00".
    QString LerVersaoDeParams(TLayout LayOutServico) {
        const TConf& c = Configuracoes();
        const double v = TVizeDFe::LerVersaoDeParams(
            GetNomeModeloDFe(), c.WebServices().UF(), c.WebServices().Ambiente,
            TFamilia::Servico(LayOutServico), TFamilia::Versao(c.Geral().VersaoDF()));
        return QString::number(v, 'f', 2);
    }
    using TVizeDFe::LerVersaoDeParams;

    // The schema file of a service; empty for a service without one.
    QString GerarNomeArqSchema(TLayout ALayOut, double VersaoServico) {
        const QString nome = GetNomeSchema(TFamilia::Servico(ALayOut));
        if (nome.isEmpty()) return {};
        double v = VersaoServico;
        return ProcurarArquivoSchema(nome, v);
    }

protected:
    std::unique_ptr<TConfiguracoes> CreateConfiguracoes() override { return std::make_unique<TConf>(this); }

private:
    TStatus status_ = TFamilia::kOcioso;
};

// A schema file of the folder by its name and version: "pasta/nome_v4.00.xsd"; empty for
// version 0.
QString NomeArqSchemaVersao(const QString& pastaSchemas, const QString& nome, double versao);

// The 35 digits of a contingency key with its check digit (modulus 11, weights 2 to 9 from
// the right); a base that is not 35 digits takes 0.
QString ComDigitoContingencia(const QString& base);

} // namespace qelt::fiscal
