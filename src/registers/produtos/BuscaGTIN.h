#pragma once
#include <QString>
#include <QStringList>
#include <functional>

namespace qelt::registers {

// Where the product lookups by bar code go: the product database (tokens tried in order)
// with its image address, and the open product service. Empty addresses: not asked.
struct TConfigBuscaGTIN {
    QString UrlProdutos;   // + "/gtins/<code>.json"
    QString UrlImagens;    // + "/products/<code>"
    QString UrlDataLoad;   // + "/api/desc/<code>", "/api/fotoexiste/<code>", "/api/gtin/<code>"
    QStringList Tokens;    // deciphered; never logged
    int TimeOut = 15000;   // milliseconds per request
    QString PastaPrograma; // pictures go to img/ and dataload/ below it
    QString NomePrograma;  // client name of the picture download
    QString CABundle;      // extra trusted authorities (tests)
};

// The outcome of "Buscar Online".
struct TResultadoGTIN {
    bool Encontrado = false;
    bool SegundoServico = false; // found by (or left to) the open service
    QString Descricao;           // as the register stores it
    QString DescricaoOriginal;   // as the service gave it
    QString NCM, CEST;
    QString Foto; // file of the picture fetched; empty without one
};

// The lookup of a product by its bar code in two public services, asked in turn. Every
// outcome is a log line, never an error: no network, a spent token or an unknown code
// leave the result not found.
class TBuscaGTIN {
public:
    explicit TBuscaGTIN(TConfigBuscaGTIN config);

    TResultadoGTIN Busca(const QString& codBarras);
    // The log of the last lookup, "dd.mm.yyyy hh:mm:nn:zzz | message" per line.
    const QStringList& Log() const { return log_; }
    // Loads a downloaded picture of the second service; false and the reason when it cannot.
    std::function<bool(const QString& arquivo, QString& erro)> CarregaFoto;

    // Accented letters to their plain letters, position by position.
    static QString SemAcentos(const QString& s);

private:
    TResultadoGTIN segundaBusca(const QString& codBarras);
    bool baixaFotoProdutos(const QString& codigo, const QString& digitos, QString& arquivo);
    void registra(const QString& mensagem);

    TConfigBuscaGTIN config_;
    QStringList log_;
};

} // namespace qelt::registers
