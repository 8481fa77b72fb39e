#pragma once
#include "fiscal/core/xml/GeradorCampo.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace qelt::fiscal {

enum TpcnFormatoGravacao { fgXML, fgTXT };

struct TGeradorOpcoes {
    bool SomenteValidar = false;
    bool RetirarEspacos = true;
    bool RetirarAcentos = true;
    bool IdentarXML = false;
    int TamanhoIdentacao = 3;
    int NivelIdentacao = 0;
    bool SuprimirDecimais = false;
    bool TagVaziaNoFormatoResumido = true;
    QString FormatoAlerta = QStringLiteral("TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.");
    QChar DecimalChar = u'.';
    QString QuebraLinha;
};

// Text-building XML writer of the older document and message writers: groups and leaf
// fields in call order, the layout rules applied to every field, rule violations
// collected as alert lines (never raised), and optionally the pipe-separated TXT form.
class TGerador {
public:
    QString ArquivoFormatoXML;
    QString ArquivoFormatoTXT;
    QStringList ListaDeAlertas;
    QStringList LayoutArquivoTXT;
    TGeradorOpcoes Opcoes;
    QString Prefixo;
    QString IDNivel;
    QString TagNivel;
    QString IgnorarTagNivel;
    QString IgnorarTagIdentacao;

    void wGrupo(const QString& TAG, const QString& ID = QString(), bool Identar = true);
    void wCampo(TpcnTipoCampo Tipo, const QString& ID, const QString& TAG, int min, int max, int ocorrencias,
                const QVariant& valor, const QString& Descricao = QString(), bool ParseTextoXML = true,
                const QString& Atributo = QString());
    void wCampoCNPJCPF(const QString& ID1, const QString& ID2, const QString& CNPJCPF,
                       bool obrigatorio = true, bool PreencheZeros = true);
    void wCampoCNPJ(const QString& ID, const QString& CNPJ, int cPais, bool obrigatorio);
    void wCampoCPF(const QString& ID, const QString& CPF, int cPais, bool obrigatorio);
    void wAlerta(const QString& ID, const QString& TAG, const QString& Descricao, const QString& Alerta);
    void wTexto(const QString& Texto);

    void gtNivel(const QString& ID);
    void gtCampo(const QString& Tag, const QString& ConteudoProcessado);
    void gtAjustarRegistros(const QString& ID);

    // Writes the XML (UTF-8, as its declaration says) or the TXT form (Windows-1252) as
    // CR LF lines. File errors raise qelt::Exception.
    bool SalvarArquivo(const QString& CaminhoArquivo, TpcnFormatoGravacao FormatoGravacao = fgXML);

private:
    void wCampoDocumento(const QString& ID, const QString& TAG, const QString& documento, int tamanho,
                         const QString& descricao, int cPais, bool obrigatorio);
    QString Identacao() const;
};

// True when the tag text begins with one of the items of a "|item|item|" list.
bool TagNaLista(const QString& tag, const QString& lista);

} // namespace qelt::fiscal
