#pragma once
#include "collection/BancoClass.h"

#include <QScopeGuard>
#include <functional>

namespace qelt::collection {

// Sicoob (756): nosso número and its check digit in three layout-version modes (81, 810
// and -81), bar code, CNAB 240 and 400 remittances and returns. Serves cobBancoob and
// cobBancoSicoob.
class TVizeBancoSicoob : public TVizeBancoClass {
protected:
    int RegistrosPorTitulo240() const override { return 4; } // P, Q, R and S

public:
    explicit TVizeBancoSicoob(TVizeBanco* AOwner);

    QString CalcularDigitoVerificador(TVizeTitulo* ATitulo) override;
    int CalcularTamMaximoNossoNumero(const QString& Carteira, const QString& NossoNumero = QString(),
                                     const QString& Convenio = QString()) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    void LerRetorno400(QStringList& ARetorno) override;
    void LerRetorno240(QStringList& ARetorno) override;
    QStringView SeuNumeroRetorno240(const QString& ALinha) override;
    QStringView DataOcorrenciaRetorno240(const QString& ALinha) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

    double ValorTotalDocs() const { return fpVlrRegsCobranca; }

protected:
    int NumeroBancoRetorno() const override;
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                      const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;
    QStringView NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override;
    bool LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    // The code of the kind in the table; outra when it has none.
    static QString Especie(QStringView tabela, const QString& especie, const QString& outra);
    // The nosso número read from a return: 8 characters (mode 810) or 7 (mode 81), with
    // the layout version set to that mode while the file is read (until the guard ends).
    [[nodiscard]] QScopeGuard<std::function<void()>> VersaoDeLeitura();

    qint64 FNumeroSequencialRegistroNoLote = 0; // segments of the current CNAB 240 lot
    int fNumeroArquivoLido = -1;                // the bank number of the CNAB 400 return being read
};

} // namespace qelt::collection
