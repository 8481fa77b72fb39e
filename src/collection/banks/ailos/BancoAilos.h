#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Ailos (085), the co-operative system formerly known by the Cecred name.
class TVizeBancoAilos : public TVizeBancoClass {
public:
    explicit TVizeBancoAilos(TVizeBanco* AOwner);

    QString CodigoProtestoNegativacao(TVizeTitulo* ATitulo) override;
    void EhObrigatorioContaDV() override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero = QString(),
                                     const QString& Convenio = QString()) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    // Account with its digit (8) and sequence (9); either without a digit is refused.
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;

protected:
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;

private:
    QStringView TabelaDoLayout(QStringView tabela240, QStringView tabela400) const;
};

} // namespace qelt::collection
