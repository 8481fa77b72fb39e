#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Banco BS2 (218): CNAB 400 remittance (with the e-mail and NF-e record of carteira 41)
// under its own file names, CNAB 400 return; CNAB 240 is refused both ways.
class TVizeBancoBS2 : public TVizeBancoClass {
public:
    explicit TVizeBancoBS2(TVizeBanco* AOwner);

    QString GetLocalPagamento() override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;
    const TTabelaOcorrencias* TabelaOcorrencias() const override;
    QELT_BANCO_MOTIVOS_REMESSA;
    QELT_BANCO_REMESSA_400;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    void LerRetorno240(QStringList& ARetorno) override;
    QString CalcularNomeArquivoRemessa() override;

    unsigned VariantesCNAB() const override { return vcRemessa400 | vcRetorno400; }
    QList<const TDescricaoRegistro*> DescricoesRegistros() const override;

    int NumeroRemessa() const { return fNumeroRemessa; }

protected:
    QELT_BANCO_LEITURA_400;

private:
    int fNumeroRemessa = 0;
};

} // namespace qelt::collection
