#pragma once
#include "collection/BancoClass.h"

namespace qelt::collection {

// Banco do Brasil (001): numbering by convênio size, bar code, CNAB 240 and 400
// remittances and returns. Serves cobBancoDoBrasil, cobBancoDoBrasilAPI and
// cobBancoDoBrasilWS; the API type changes a few numbering rules.
class TVizeBancoBrasil : public TVizeBancoClass {
public:
    // identidade: the folder's identity table of a bank of Banco do Brasil's files.
    explicit TVizeBancoBrasil(TVizeBanco* AOwner, QStringView identidade = u"Identidade");

    // The API takes agency and account without their digits.
    void EhObrigatorioAgenciaDV() override {
        if (!EhAPI()) TVizeBancoClass::EhObrigatorioAgenciaDV();
    }
    void EhObrigatorioContaDV() override {
        if (!EhAPI()) TVizeBancoClass::EhObrigatorioContaDV();
    }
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
    QString GerarRegistroTrailler240(QStringList& ARemessa) override;
    void LerRetorno400(QStringList& ARetorno) override;
    void LerRetorno240(QStringList& ARetorno) override;
    QString MontarCampoCarteira(TVizeTitulo* ATitulo) override;

    // The nosso número prefixed by the convênio (11 or 17 digits; 20 characters for the API).
    QString MontarNossoNumeroCompleto(TVizeTitulo* ATitulo);
    // The same of the title's nosso número, carteira and maximum size.
    QString NossoNumeroCompleto(const QString& Convenio, const QString& NossoNumero, const QString& Carteira,
                                int Maximo) const;
    QStringView LerNossoNumeroRetorno240(const QString& Convenio, const QString& Carteira,
                                         const QString& ALinha);

    int QtMsg() const { return fQtMsg; }
    // The check digit of a complete nosso número (weights 9 to 2 from the right, 10 is X).
    static char16_t DigitoNossoNumero(QStringView Completo);
    // The code of a kind's abbreviation (in any case) in the folder's table; null when none.
    static const char* CodigoEspecie(QStringView tabela, const QString& especie);
    static bool SoBrancos(const QStringList& Textos);
    // The title's nosso número as NossoNumero() gives it, asking the bank only when all zeros.
    static QString NossoNumeroDaRemessa(TVizeTitulo& ATitulo);

protected:
    bool EhAPI() const;
    QString ConvenioCedente() const;

    QStringView NossoNumeroRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                                      const TLeitura400& leitura) override;
    void LerDetalheRetorno400(const QString& ALinha, TVizeTitulo* ATitulo,
                              const TLeitura400& leitura) override;
    QStringView NossoNumeroRetorno240(const QString& ALinha, TVizeTitulo* ATitulo) override;
    int NumeroMotivoRetorno(const QString& codigo) override;

private:
    // Segment P's nosso número with its check digit (none for a 7-digit convênio or the
    // 17-digit form; a blank where the bank numbers the title).
    QString NossoNumero240(TVizeTitulo& ATitulo);

    int fQtMsg = 0;                // S segments written into the current CNAB 240 remittance
    int fSequencia = 0;            // records of the current CNAB 240 lot
    bool fLendoRetorno240 = false; // a CNAB 240 return is being read
};

// Pense Bank: Banco do Brasil's files and numbering (bank 001) under its own name, with
// its own printed fields.
class TVizeBancoPenseBank : public TVizeBancoBrasil {
public:
    explicit TVizeBancoPenseBank(TVizeBanco* AOwner);

    // The bar code is Banco do Brasil's: the bank type never takes its API rules.
    QString MontarCampoNossoNumero(TVizeTitulo* ATitulo) override;
    QString MontarCampoCodigoCedente(TVizeTitulo* ATitulo) override;
    // The carteira alone, without Banco do Brasil's modalidade.
    QString MontarCampoCarteira(TVizeTitulo* ATitulo) override {
        return TVizeBancoClass::MontarCampoCarteira(ATitulo);
    }

    QString MontarNossoNumeroPenseBank(TVizeTitulo* ATitulo);
};

} // namespace qelt::collection
