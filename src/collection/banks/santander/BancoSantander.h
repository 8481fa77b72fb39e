/*
 * Turns titles into Santander remittance lines and return lines back into titles, by overriding
 * the steps of the common bank class. Both transaction builders use the species and protest
 * methods, which branch on the private layout test, so one title can give different codes in the
 * two layouts. The protest method also rewrites the title's instructions and has to run before
 * they are written. On reading a CNAB 240 detail, the number reader sets a shared width that the
 * rejection step sets back.
 */
#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Santander (033): check digit of the nosso número, free field, printed fields, CNAB 240
// segments P, Q, R, Y and S (file version 040, lot 030), CNAB 400 records 1, 2 and 8, and
// the readers of both layouts (the generic ones with Santander's positions).
class TVizeBancoSantander : public TVizeBancoClass {
public:
    explicit TVizeBancoSantander(TVizeBanco* AOwner);

    QString ComporBaseNossoNumero(TVizeTitulo* ATitulo) override;
    QString DefineCampoLivreCodigoBarras(TVizeTitulo* ATitulo) override;
    QString DefineEspecieDoc(TVizeTitulo* ATitulo) override;
    QString CodigoInscricaoSacado(TVizeTitulo* ATitulo) override;
    QString MontarInstrucoesProtesto400(TVizeTitulo* ATitulo) override;
    QString CodigoCaracteristicaTitulo(TVizeTitulo* ATitulo) override;
    QString CodigoOpcaoTitulo(TVizeTitulo* ATitulo) override;
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    void GerarRegistroTransacao400(TVizeTitulo* ATitulo, QStringList& aRemessa) override;
    QString GerarRegistroTransacao240(TVizeTitulo* ATitulo) override;
    void ConferirBancoRetorno400(const QStringList& ARetorno) override;
    void ConferirBancoRetorno240(const QStringList& ARetorno) override;

    // Static, as it works from the code alone and needs neither bank nor title.
    static QString CodEspecieDocToTipo(const QString& CodEspecie);

protected:
    void LerCabecalhoRetorno240(const QStringList& ARetorno) override;
    // The result is a view that owns no text, so what it points to must outlive its use.
    QStringView NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override;
    void LerCabecalhoRetorno400(const QStringList& ARetorno, const TLeitura400& leitura) override;
    QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                      const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    void DefineRejeicaoComplementoRetorno(const QString& ALinha, TVizeTitulo* ATitulo) override;
    // The result tells whether the segment was recognised, not whether anything was stored.
    bool LerSegmentoAdicional240(QChar segmento, const QString& ALinha, TVizeTitulo* ATitulo) override;

private:
    bool Layout240() const;
};

} // namespace qelt::collection
