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
    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;
    TVizeTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) override;
    QString TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) override;
    using TVizeBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    // Account with its digit (8) and sequence (9); either without a digit is refused.
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    QString GerarRegistroTrailler240(QStringList& ARemessa) override;

protected:
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;

private:
    QStringView TabelaDoLayout(QStringView tabela240, QStringView tabela400) const;
    const std::vector<const char*>* LinhaDaOcorrencia(TVizeTipoOcorrencia tipo) const;
    double fValorTotalDocs = 0;
    int fCountRegR = 0;
    int fCountRegS = 0;
};

} // namespace qelt::collection
