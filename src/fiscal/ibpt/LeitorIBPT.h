#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

namespace qelt::fiscal {

// One NCM (or service, or NBS) line of an IBPTax table.
struct TItemIBPT {
    QString Codigo;
    QString Ex;
    int Tipo = 0;
    QString Descricao;
    double NacionalFederal = 0;
    double ImportadosFederal = 0;
    double Estadual = 0;
    double Municipal = 0;
};

// Reads a state's IBPTax table: ";"-separated, Windows-1252, a header line, decimals with a
// point, dates dd/mm/yyyy, descriptions quoted when they hold ";". The file's validity, key,
// version and source repeat on every line; the first readable line gives them. A line that
// cannot be read (or a rate outside 0 to 100) is handed to OnErro with its number and the
// reason, and left out. A line of another key or version, or a validity that ends before it
// starts, refuses the whole file: Erro names the line and nothing is kept.
class TLeitorIBPT {
public:
    std::function<void(const QString& linha, const QString& erro)> OnErro;

    // False when the file is missing, empty, not an IBPTax table (its header) or refused
    // (Erro says why; empty for the first three).
    bool AbrirTabela(const QString& arquivo);
    bool AbrirConteudo(const QByteArray& conteudo);
    QString Erro;

    QString Versao;
    QDate VigenciaInicio;
    QDate VigenciaFim;
    QString Chave;
    QString Fonte;
    QVector<TItemIBPT> Itens;

    // "13,45", "17", "0,5": the shortest decimal form with a comma.
    static QString FormataCarga(double valor);
    static QString DecodificaWindows1252(const QByteArray& bytes);

private:
    void limpa();
    bool leLinha(const QString& linha, int numero);
};

} // namespace qelt::fiscal
