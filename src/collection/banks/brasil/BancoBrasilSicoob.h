#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Sicoob titles (bank 756) registered and paid through Banco do Brasil (bank 001):
// Banco do Brasil's bar code with the convênio, CNAB 240 remittance and return.
class TVizeBancoBrasilSICOOB : public TVizeBancoClass {
protected:
    // the folder holds Banco do Brasil's records and tables too
    QString PrefixoRetorno() const override { return QStringLiteral("Sicoob"); }
    QString PrefixoOcorrencias() const override { return QStringLiteral("Sicoob"); }
    QString TabelaMotivos() const override { return QStringLiteral("SicoobMotivos"); }

public:
    explicit TVizeBancoBrasilSICOOB(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override {
        return MontarNossoNumeroComConvenio(ATitulo);
    }
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString MensagemVarianteRecusada(TVarianteCNAB variante) const override;
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    QString GerarRegistroTrailler240(QStringList& ARemessa) override;

    // The convênio in 10 digits followed by the 7-digit nosso número.
    QString MontarNossoNumeroComConvenio(TVizeTitulo* ATitulo);

protected:
    int NumeroBancoRetorno() const override { return fpNumeroCorrespondente; }
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;

private:
    int fSequencia = 0; // records of the current file's lot
};

} // namespace qelt::collection
