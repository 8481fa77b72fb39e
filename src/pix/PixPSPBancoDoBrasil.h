#pragma once
#include "pix/PixPSPCertificate.h"

namespace qelt::pix {

enum TVizeBBAPIVersao { apiVersao1, apiVersao2 };

// The client of Banco do Brasil's PIX API: its addresses by environment and version,
// OAuth client credentials, the partner header and developer key, the first version's
// differences and the bank's two error formats.
class TVizePSPBancoDoBrasil : public TVizePSPCertificate {
public:
    explicit TVizePSPBancoDoBrasil(QString name = QStringLiteral("VIZePSPBancoDoBrasil1"));
    QString ClassName() const override { return QStringLiteral("TVizePSPBancoDoBrasil"); }

    TVizeBBAPIVersao BBAPIVersao = apiVersao1;
    QString DeveloperApplicationKey;

    // The bank's addresses and the test portal's application key: settings of the
    // installation (section PIX of Instalacao.ini).
    QString URLProducaoAPIV1;
    QString URLProducaoPixV2;
    QString URLSandbox;
    QString URLOAuthProducao;
    QString URLOAuthSandbox;
    QString ChaveAppPortalTeste;

    QString ObterURLAmbiente(TVizePixCDAmbiente ambiente) override;
    void ConfigurarHeaders(const QString& method, const QString& url) override;
    void AjustarParametrosConsulta(const QString& method, const QString& endPoint) override;
    QString CaminhoDoEndPoint(const QString& method, const QString& endPoint) override;
    void TratarRetornoComErro(int resultCode, const QByteArray& answer, TVizePIXProblema& problema) override;
    void Autenticar() override;

    // The sandbox's test payment of a copy-and-paste text.
    void SimularPagamentoPIX(const QString& pixCopiaECola, int& code, QString& texto);

private:
    void QuandoAcessarEndPoint(const QString& endPoint, QString& url, QString& method);
    void QuandoReceberRespostaEndPoint(const QString& endPoint, const QString& url, const QString& method,
                                       int& resultCode, QByteArray& answer);
};

} // namespace qelt::pix
