#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banco BS2 (218): CNAB 400 remittance (with the e-mail and NF-e record of carteira 41)
// under its own file names, CNAB 400 return; CNAB 240 is refused both ways.
class TVizeBancoBS2 : public TVizeBancoClass {
public:
    explicit TVizeBancoBS2(TVizeBanco* AOwner);

    QString GetLocalPagamento() override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    const TTabelaOcorrencias* TabelaOcorrencias() const override;
    using TVizeBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    void GerarRegistroTrailler400(QStringList& ARemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    void LerRetorno240(QStringList& ARetorno) override;
    QString CalcularNomeArquivoRemessa() override;

    unsigned VariantesCNAB() const override { return vcRemessa400 | vcRetorno400; }

    int NumeroRemessa() const { return fNumeroRemessa; }

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                      const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;

private:
    int fNumeroRemessa = 0;
};

} // namespace qelt::collection
