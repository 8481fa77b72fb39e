#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banco Inter (077): CNAB 400 remittance with its e-mail and guarantor record, files named
// after the remittance number, CNAB 400 return; CNAB 240 is refused both ways.
class TVizeBancoInter : public TVizeBancoClass {
public:
    explicit TVizeBancoInter(TVizeBanco* AOwner);

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero = QString(),
                                     const QString& Convenio = QString()) override;
    const TTabelaOcorrencias* TabelaOcorrencias() const override;
    using TVizeBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    // Inter's motive text (BS2 answers with the same table); a code its group does not hold,
    // and any occurrence without a group, give the code in two digits and " - Outros Motivos".
    static QString DescricaoMotivo(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo);
    // Itaú's CNAB 400 codes after the folder's own ("ParaCodigo" of its "textos.tsv"), read by
    // its "ParaTipo" rows, described by its "Descricoes" (BS2 answers the same way); read once.
    static const TTabelaOcorrencias& OcorrenciasSobreItau(QStringView pasta);
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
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
    double fValorTotalDocs = 0; // kept for the layout's record; no operation uses them
    int fQtRegLote = 0;
    int fNumeroRemessa = 0;
    QString fNomeCedenteRetorno; // the header's name while a return is read
};

} // namespace qelt::collection
