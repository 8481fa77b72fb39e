#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banese (047): the free field is an ASBACE key whose digits are Banrisul's; CNAB 400
// remittance.
class TVizeBancoBanese : public TVizeBancoClass {
public:
    explicit TVizeBancoBanese(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    void EhObrigatorioAgenciaDV() override {}
    void EhObrigatorioContaDV() override {}

    // The 25-digit key: agency, account, printed nosso número, "047" and two digits.
    QString CalcularCampoASBACE(TVizeTitulo* ATitulo);
    // The key of the last bar code, in groups of four.
    QString ASBACE() const;
    static QString CodigoLiquidacao_Descricao(int CodLiquidacao);

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;
    QStringView SeuNumeroRetorno240(const QString& ALinha) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;
    bool LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    QString fASBACE;
};

} // namespace qelt::collection
