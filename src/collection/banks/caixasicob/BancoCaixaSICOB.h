#pragma once
#include "collection/banks/caixa/BancoCaixa.h"

namespace qelt::collection {

// Caixa Econômica Federal (104), the older SICOB collection: carteiras CS, CR, SR and DE, a
// 10-digit nosso número (15 in the electronic 870 agreement), the beneficiary's three check
// digits, bar code, CNAB 240 and 400 remittances and returns. Serves cobCaixaSicob.
class TVizeCaixaEconomicaSICOB : public TVizeCaixaBase {
public:
    explicit TVizeCaixaEconomicaSICOB(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero = QString(),
                                     const QString& Convenio = QString()) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    void LerRetorno400(QStringList& ARetorno) override;
    void LerRetorno240(QStringList& ARetorno) override;
    QStringView DataOcorrenciaRetorno240(const QString& ALinha) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

    // The title only leads to the beneficiary.
    QString CalcularDVCedente(TVizeTitulo* ATitulo, bool UsaAgencia);
    // Eight-digit form (flag set) or twelve-digit form of the account.
    QString CalcularDVAgenciaCedente(bool AOitoDigitos);
    QString FormatarNossoNumero(TVizeTitulo* ATitulo);
    int CarteiraToCodigo(const QString& ACarteira);

protected:
    QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                      const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;

private:
    bool Convenio870() const;
};

} // namespace qelt::collection
