#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// MoneyPlus (274) on Bradesco numbering: CNAB 400 in three variants chosen by the layout
// version (2, 3 or standard), CNAB 240 segments P, Q and R, the generic readers.
class TVizeBancoBradescoMoneyPlus : public TVizeBancoClass {
public:
    explicit TVizeBancoBradescoMoneyPlus(TVizeBanco* AOwner);

    QString DigitoFinalModulo() override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString DefineEspecieDoc(TVizeTitulo* ATitulo) override;
    QELT_BANCO_OCORRENCIAS_MOTIVOS;
    QString TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;
};

} // namespace qelt::collection
