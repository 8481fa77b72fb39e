#pragma once
#include "collection/banks/DeclaracoesBanco.h"

namespace qelt::collection {

// Banrisul (041): the free field is the ASBACE key with its two check digits; CNAB 400
// remittance in the bank's own records.
class TVizeBanrisul : public TVizeBancoClass {
public:
    explicit TVizeBanrisul(TVizeBanco* AOwner);

    // The two ASBACE check digits of a key of digits; a non-digit stops with the
    // strict-integer message. Banese and BRB use the same routine.
    static QString CalculaDigitosChaveASBACE(const QString& ChaveASBACESemDigito);

    TVizeTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) override;
    const TTabelaOcorrencias* TabelaOcorrencias() const override;
    QString TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) override;
    QELT_BANCO_CNAB_400_DESCRITO;
    QString MontarCodigoBarras(TVizeTitulo* ATitulo) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    // Numbers the segments of the whole list (its "*****" placeholders) and closes the lot.
    QString GerarRegistroTrailler240(QStringList& ARemessa) override;
    void LerRetorno240(QStringList& ARetorno) override;

protected:
    QELT_BANCO_LEITURA_400_240;
    QStringView SeuNumeroRetorno240(const QString& ALinha) override;
    QStringView NumeroDocumentoRetorno240(const QString& ALinha) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    const TTabelaOcorrencias& Ocorrencias() const;
    static QList<const TDescricaoRegistro*> Descricoes240();
    static int CalcularRestoModulo11(const QString& Texto, int PesoMaximo);
    static int CalcularPrimeiroDigitoASBACE(const QString& Texto);
    static int CalcularSegundoDigitoASBACE(const QString& Texto, int& PrimeiroDigito);
    bool LayoutNovo() const { return fpLayoutVersaoArquivo >= 103; }

    // Kept per layout object and reset at each header, so two remittances built side by
    // side never mix their totals.
    double fTotalTitulosRemessa400 = 0;
    // CNAB 240 R segments since the last header or trailer, reset by both.
    int FiQtdSegmentoR = 0;
};

} // namespace qelt::collection
