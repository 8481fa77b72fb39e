#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// The refusals of the Cora layout, which exchanges no CNAB files.
class EVizeBoletoCoraException : public qelt::Exception {
public:
    using qelt::Exception::Exception;
};

// Cora (403): the printed fields and bar code of its boletos; its titles are registered
// through the bank's web service, so every CNAB entry point is refused.
class TVizeBancoCora : public TVizeBancoClass {
public:
    explicit TVizeBancoCora(TVizeBanco* AOwner);

    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    void LerRetorno400(QStringList& ARetorno) override;
    void LerRetorno240(QStringList& ARetorno) override;

    // No layouts: every variant reaches the operations above, which raise this layout's own
    // exception.
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override { return {}; }
};

} // namespace qelt::collection
