#pragma once
#include "fiscal/nfe/modelo/NFe.h"

namespace qelt::fiscal::nfe {

class TIniNFe;

// Fills one note model from the note INI exchange format; nothing is cleared first, every
// list entry is appended. Failures are raised; what was read before them stays.
class TNFeIniReader {
public:
    explicit TNFeIniReader(TNFe& AOwner) : NFe(AOwner) {}

    TNFe& NFe;
    TpcnVersaoDF VersaoDF = ve400;
    TpcnTipoAmbiente Ambiente = taProducao;
    int tpEmis = 1;
    // A note's INI has its issuer, totals and items; false reads a fragment of one (the
    // groups it lacks are left as they are).
    bool ExigirGrupos = true;

    bool LerIni(const QString& AIniString);

private:
    void LerIde(const TIniNFe& ini);
    void LerEmitente(const TIniNFe& ini);
    void LerPartes(const TIniNFe& ini);
    void LerItens(const TIniNFe& ini);
    void LerDetalhes(const TIniNFe& ini, TDetCollectionItem& det, const QString& n);
    void LerImpostos(const TIniNFe& ini, TDetCollectionItem& det, const QString& n);
    void LerImpostosFinais(const TIniNFe& ini, TDetCollectionItem& det, const QString& n);
    void LerFechamento(const TIniNFe& ini);
    void LerTotais(const TIniNFe& ini);
};

} // namespace qelt::fiscal::nfe
