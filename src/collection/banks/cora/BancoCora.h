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
    void GerarRegistroHeader400(int, QStringList&) override { throw NaoImplementado("Remessa 400"); }
    QString GerarRegistroHeader240(int) override { throw NaoImplementado("Remessa 240"); }
    void LerRetorno400(QStringList&) override { throw NaoImplementado("Retorno 400"); }
    void LerRetorno240(QStringList&) override { throw NaoImplementado("Retorno 240"); }

    // No layouts: every variant reaches the operations above, which raise this layout's own
    // exception.
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override { return {}; }

private:
    static EVizeBoletoCoraException NaoImplementado(const char* operacao);
};

} // namespace qelt::collection
