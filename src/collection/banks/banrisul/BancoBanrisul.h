#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banrisul (041): the free field is the ASBACE key with its two check digits; CNAB 400
// remittance in the bank's own records.
class TVizeBanrisul : public TVizeBancoClass {
protected:
    QString OcorrenciaSemTexto() const override { return QStringLiteral("Outras ocorrências"); }

public:
    explicit TVizeBanrisul(TVizeBanco* AOwner);

    // The two ASBACE check digits of a key of digits; a non-digit stops with the
    // strict-integer message. Banese and BRB use the same routine.
    static QString CalculaDigitosChaveASBACE(const QString& ChaveASBACESemDigito);
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;

    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroHeader400(int NumeroRemessa, QStringList& ARemessa) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroHeader240(int NumeroRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    // Numbers the segments of the whole list (its "*****" placeholders) and closes the lot.
    QString GerarRegistroTrailler240(QStringList& ARemessa) override;
    void LerRetorno240(QStringList& ARetorno) override;

protected:
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    QStringView NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override;
    QStringView SeuNumeroRetorno240(const QString& ALinha) override;
    QStringView NumeroDocumentoRetorno240(const QString& ALinha) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    bool LayoutNovo() const { return fpLayoutVersaoArquivo >= 103; }

    // CNAB 240 R segments since the last header or trailer, reset by both.
    int FiQtdSegmentoR = 0;
};

} // namespace qelt::collection
