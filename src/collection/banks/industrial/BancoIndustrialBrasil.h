#pragma once
#include "collection/banks/abc/PlataformaABC.h"

namespace qelt::collection {

// Banco Industrial do Brasil (604): the CNAB 400 records and return of the ABC Brasil
// platform with its own company code, tables and digits. No CNAB 240 remittance.
class TVizeBancoIndustrialBrasil : public TVizeBancoPlataformaABC {
protected:
    bool MotivosComoNumeros() const override { return true; }
    bool TiposPelaPrimeiraLinha() const override { return true; }
    QString OcorrenciaSemTexto() const override { return QStringLiteral("Outras ocorrências"); }

public:
    explicit TVizeBancoIndustrialBrasil(TVizeBanco* AOwner);

    QString CodigoCarteiraBanco(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                      const TLeitura400& leitura) override;
};

} // namespace qelt::collection
