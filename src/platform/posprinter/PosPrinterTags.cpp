#include "platform/posprinter/PosPrinterTags.h"

#include <array>
#include <cmath>

namespace qelt::posprinter {

namespace {

struct TagFonte {
    const char* nome;
    bool TPosFonte::*atributo;
};
constexpr std::array<TagFonte, 7> kTagsFonte{{
    {"n", &TPosFonte::Negrito},
    {"s", &TPosFonte::Sublinhado},
    {"i", &TPosFonte::Italico},
    {"e", &TPosFonte::Expandido},
    {"a", &TPosFonte::AlturaDupla},
    {"c", &TPosFonte::Condensado},
    {"in", &TPosFonte::Invertido},
}};

struct TagAlinhamento {
    const char* nome;
    TPosAlinhamento alinhamento;
};
constexpr std::array<TagAlinhamento, 3> kTagsAlinhamento{{
    {"ae", TPosAlinhamento::alEsquerda},
    {"ce", TPosAlinhamento::alCentro},
    {"ad", TPosAlinhamento::alDireita},
}};

struct TagBarras {
    const char* nome;
    TPosTipoBarras tipo;
};
constexpr std::array<TagBarras, 9> kTagsBarras{{
    {"upca", TPosTipoBarras::bcUPCA},
    {"upce", TPosTipoBarras::bcUPCE},
    {"ean13", TPosTipoBarras::bcEAN13},
    {"ean8", TPosTipoBarras::bcEAN8},
    {"code39", TPosTipoBarras::bcCODE39},
    {"inter", TPosTipoBarras::bcInter25},
    {"codabar", TPosTipoBarras::bcCODABAR},
    {"code93", TPosTipoBarras::bcCODE93},
    {"code128", TPosTipoBarras::bcCODE128},
}};

// Tags whose value (between the pair) changes a setting.
const QStringList kTagsValor{"barra_mostrar", "barra_largura",  "barra_altura", "barra_margem",
                             "qrcode_tipo",   "qrcode_largura", "qrcode_error", "logo_kc1",
                             "logo_kc2",      "logo_fatorx",    "logo_fatory"};

} // namespace

int ColunasDaFonte(int colunasNormal, const TPosFonte& fonte) {
    if (fonte.Expandido) return colunasNormal / 2;
    if (fonte.Condensado) return static_cast<int>(std::lround(colunasNormal * 4.0 / 3.0));
    return colunasNormal;
}

TPosPrinterTags::TPosPrinterTags(ISaidaPosPrinter& saida, TConfigTags config)
    : saida_(saida), config_(std::move(config)) {}

// The margins are blanks, not the printer's own margin command: every dialect and the
// text preview take blanks alike, where the motion unit of a margin command differs from
// one printer to the next. A centred line gets both margins, so it centres on the window
// between them; blank feed lines get none.
void TPosPrinterTags::inicioDeSaida(bool comTexto) {
    if (!linhaIniciada_ && alinhamento_ != emitido_) {
        saida_.Alinhamento(alinhamento_);
        emitido_ = alinhamento_;
    }
    linhaIniciada_ = true;
    if (comTexto && !margemPosta_) {
        margemPosta_ = true;
        if (config_.MargemEsquerda > 0 && emitido_ != TPosAlinhamento::alDireita)
            saida_.Texto(QString(ColunasDaFonte(config_.MargemEsquerda, fonte_), ' '));
    }
}

void TPosPrinterTags::margemDireita() {
    if (margemPosta_ && config_.MargemDireita > 0 && emitido_ != TPosAlinhamento::alEsquerda)
        saida_.Texto(QString(ColunasDaFonte(config_.MargemDireita, fonte_), ' '));
}

void TPosPrinterTags::fimDeLinha() {
    linhaIniciada_ = false;
    margemPosta_ = false;
}

void TPosPrinterTags::descarregaTexto() {
    if (pendente_.isEmpty()) return;
    inicioDeSaida();
    saida_.Texto(pendente_);
    pendente_.clear();
}

void TPosPrinterTags::fonte(const TPosFonte& nova) {
    if (nova == fonte_) return;
    descarregaTexto();
    fonte_ = nova;
    saida_.Fonte(fonte_);
}

void TPosPrinterTags::regua(QChar c) {
    descarregaTexto();
    inicioDeSaida();
    saida_.Texto(QString(ColunasDaFonte(config_.Colunas, fonte_), c));
}

void TPosPrinterTags::corte(bool parcial) {
    descarregaTexto();
    for (int i = 0; i < config_.LinhasEntreCupons; ++i) {
        inicioDeSaida(false);
        saida_.NovaLinha();
        fimDeLinha();
    }
    if (config_.CortaPapel) saida_.Corte(parcial);
}

void TPosPrinterTags::Processar(const QString& texto) {
    qsizetype pos = 0;
    while (pos < texto.size()) {
        const QChar c = texto.at(pos);
        if (c == '<') {
            const qsizetype fim = texto.indexOf('>', pos + 1);
            if (fim > pos) {
                QString nome = texto.mid(pos + 1, fim - pos - 1).trimmed().toLower();
                const bool fecha = nome.startsWith('/');
                if (fecha) nome = nome.mid(1).trimmed();
                qsizetype depois = fim + 1;
                if (tratarTag(nome, fecha, texto, depois)) {
                    pos = depois;
                    continue;
                }
            }
            pendente_ += c;
        } else if (c == '\n') {
            descarregaTexto();
            inicioDeSaida(false);
            margemDireita();
            saida_.NovaLinha();
            fimDeLinha();
        } else if (c != '\r') {
            pendente_ += c;
        }
        ++pos;
    }
    descarregaTexto();
    if (!linhaIniciada_ && alinhamento_ != emitido_) inicioDeSaida(false); // leaves the printer aligned
}

// Handles one tag; pos starts after its '>' and ends after what the tag consumed.
bool TPosPrinterTags::tratarTag(const QString& nome, bool fecha, const QString& texto, qsizetype& pos) {
    for (const TagFonte& t : kTagsFonte) {
        if (nome == QLatin1String(t.nome)) {
            TPosFonte nova = fonte_;
            nova.*t.atributo = !fecha;
            fonte(nova);
            return true;
        }
    }
    for (const TagAlinhamento& t : kTagsAlinhamento) {
        if (nome != QLatin1String(t.nome)) continue;
        descarregaTexto();
        if (!fecha) {
            blocos_.push_back({nome, alinhamento_});
            alinhamento_ = t.alinhamento;
        } else if (!blocos_.empty() && blocos_.back().nome == nome) {
            alinhamento_ = blocos_.back().anterior;
            blocos_.pop_back();
        } else {
            alinhamento_ = t.alinhamento;
        }
        return true;
    }
    if (fecha) {
        if (nome == "linha_simples")
            regua('-');
        else if (nome == "linha_dupla")
            regua('=');
        else if (nome == "corte" || nome == "corte_total")
            corte(false);
        else if (nome == "corte_parcial")
            corte(true);
        else if (nome == "abre_gaveta") {
            descarregaTexto();
            saida_.AbreGaveta();
        } else if (nome == "logo") {
            descarregaTexto();
            inicioDeSaida(false);
            saida_.Logo(config_.Logo);
        } else if (nome == "fn")
            fonte(TPosFonte{});
        else if (nome == "zera") {
            descarregaTexto();
            fonte_ = TPosFonte{};
            alinhamento_ = emitido_ = TPosAlinhamento::alEsquerda;
            linhaIniciada_ = margemPosta_ = false;
            blocos_.clear();
            saida_.Inicio();
        } else
            return false;
        return true;
    }

    // Tags carrying a value up to their closing pair.
    const qsizetype fecho = texto.indexOf("</" + nome + ">", pos, Qt::CaseInsensitive);
    if (fecho < 0) return false;
    const QString valor = texto.mid(pos, fecho - pos);
    const qsizetype depois = fecho + nome.size() + 3;
    for (const TagBarras& t : kTagsBarras) {
        if (nome == QLatin1String(t.nome)) {
            descarregaTexto();
            inicioDeSaida(false);
            saida_.Barras(t.tipo, valor.trimmed(), config_.Barras); // ends its line
            fimDeLinha();
            pos = depois;
            return true;
        }
    }
    if (nome == "qrcode") {
        descarregaTexto();
        inicioDeSaida(false);
        saida_.QRCode(valor, config_.QRCode); // ends its line
        fimDeLinha();
        pos = depois;
        return true;
    }
    if (!kTagsValor.contains(nome)) return false;
    bool ok = false;
    const int n = valor.trimmed().toInt(&ok);
    if (ok) {
        if (nome == "barra_mostrar")
            config_.Barras.MostrarCodigo = n != 0;
        else if (nome == "barra_largura")
            config_.Barras.LarguraLinha = n;
        else if (nome == "barra_altura")
            config_.Barras.Altura = n;
        else if (nome == "barra_margem")
            config_.Barras.Margem = n;
        else if (nome == "qrcode_tipo")
            config_.QRCode.Tipo = n;
        else if (nome == "qrcode_largura")
            config_.QRCode.LarguraModulo = n;
        else if (nome == "qrcode_error")
            config_.QRCode.ErrorLevel = n;
        else if (nome == "logo_kc1")
            config_.Logo.KeyCode1 = n;
        else if (nome == "logo_kc2")
            config_.Logo.KeyCode2 = n;
        else if (nome == "logo_fatorx")
            config_.Logo.FatorX = n;
        else if (nome == "logo_fatory")
            config_.Logo.FatorY = n;
    }
    pos = depois;
    return true;
}

} // namespace qelt::posprinter
