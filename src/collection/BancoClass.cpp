/*
 * Gives bank layouts their default behaviour, driven mostly by text tables. The constructor copies
 * an identity table into the fields; the occurrence and reason methods then look up further tables
 * by name through TabelaDaPasta, which prefers one made for the current 240 or 400 layout. The bar
 * code is put together from the free field, due factor and amount, gets its check digit last, and
 * the typeable line is cut from the finished code. The digit calculations share the single
 * fpModulo object, so each sets its parameters before calculating. The boleto and the Cedente are
 * reached through the owner bank.
 */
#include "collection/BancoClass.h"

#include "collection/Banco.h"
#include "collection/Boleto.h"
#include "collection/BoletoUtil.h"
#include "collection/Cedente.h"
#include "collection/TextosDados.h"
#include "collection/Titulo.h"

#include <QDir>
#include <QFileInfo>

namespace qelt::collection {

using namespace Qt::Literals::StringLiterals;

// Sets no folder: while fpPasta is empty, lookups in it find no table and the methods fall back to
// their built-in answers.
TVizeBancoClass::TVizeBancoClass(TVizeBanco* AOwner) : fpAOwner(AOwner) {
    fpModulo.CalculoPadrao();
}

// The delegated constructor runs first, so the identity rows overwrite defaults and not the
// reverse. fpPasta has to be set before the rows are applied because the error messages quote it.
// A refused row throws out of the constructor, so no half-configured layout is left.
TVizeBancoClass::TVizeBancoClass(TVizeBanco* AOwner, QStringView pasta, QStringView identidade)
    : TVizeBancoClass(AOwner) {
    fpPasta = pasta.toString();
    AplicarIdentidade(TextosDados::Linhas(pasta, identidade), identidade);
}

// The first cell of a row is the key and the second its value. Numbers are tried first, then
// texts, the special keys and last the return readers' settings. A key that is absent leaves its
// field as it was; if a key is repeated, the later row wins.
void TVizeBancoClass::AplicarIdentidade(const std::vector<std::vector<const char*>>& linhas,
                                        QStringView tabela) {
    // Maps each key to the int member it fills, so a new numeric setting needs only one more pair.
    // The number is not checked for range.
    const std::pair<const char*, int TVizeBancoClass::*> numeros[] = {
        {"numero", &TVizeBancoClass::fpNumero},
        {"digito", &TVizeBancoClass::fpDigito},
        {"correspondente", &TVizeBancoClass::fpNumeroCorrespondente},
        {"tamanho.agencia", &TVizeBancoClass::fpTamanhoAgencia},
        {"tamanho.conta", &TVizeBancoClass::fpTamanhoConta},
        {"tamanho.carteira", &TVizeBancoClass::fpTamanhoCarteira},
        {"tamanho.nosso_numero", &TVizeBancoClass::fpTamanhoMaximoNossoNum},
        {"tamanho.documento", &TVizeBancoClass::fpTamanhoNumeroDocumento},
        {"layout.arquivo", &TVizeBancoClass::fpLayoutVersaoArquivo},
        {"layout.lote", &TVizeBancoClass::fpLayoutVersaoLote},
        {"modulo.inicial", &TVizeBancoClass::fpModuloMultiplicadorInicial},
        {"modulo.final", &TVizeBancoClass::fpModuloMultiplicadorFinal},
        {"modulo.atual", &TVizeBancoClass::fpModuloMultiplicadorAtual},
        {"mora.casas", &TVizeBancoClass::fpCasasDecimaisMoraJuros},
        {"sequencia.digitos", &TVizeBancoClass::FDigitosSequencialArquivoRemessa},
        {"motivo.digitos", &TVizeBancoClass::fpDigitosMotivo},
        {"motivo.todos", &TVizeBancoClass::fpMotivoTodos},
        {"cedente.sempre", &TVizeBancoClass::fpCedenteSempre},
    };
    // These values are stored just as written, and an empty one is accepted.
    const std::pair<const char*, QString TVizeBancoClass::*> textos[] = {
        {"nome", &TVizeBancoClass::fpNome},
        {"mora.codigos", &TVizeBancoClass::fpCodigosMoraAceitos},
        {"geracao.codigos", &TVizeBancoClass::fpCodigosGeracaoAceitos},
        {"movimento", &TVizeBancoClass::fpCodParametroMovimento},
        {"densidade", &TVizeBancoClass::fpDensidadeGravacao},
        {"local_pagamento", &TVizeBancoClass::fpLocalPagamento},
        {"recusa.documento", &TVizeBancoClass::fpRecusaDocumento},
        {"motivo.texto", &TVizeBancoClass::fpMotivoTexto},
        {"motivo.texto.outros", &TVizeBancoClass::fpMotivoTextoOutros},
        {"header400", &TVizeBancoClass::fpHeader400},
        {"trailer400", &TVizeBancoClass::fpTrailer400},
    };
    const std::pair<const char*, unsigned> variantes[] = {
        {"remessa240", vcRemessa240}, {"retorno240", vcRetorno240}, {"remessa400", vcRemessa400},
        {"retorno400", vcRetorno400}, {"todas", vcTodas},
    };
    // Returns the exception instead of throwing it, so the throw stays visible at the point of
    // use. All four texts go in with one arg call; chained calls would replace a "%1" found inside
    // the quoted value.
    const auto recusar = [&](const char* chave, const QString& motivo) {
        return EVizeBoleto(QStringLiteral("Identidade do banco \"%1\" (%2), \"%3\": %4")
                               .arg(fpPasta, tabela, QString::fromUtf8(chave), motivo));
    };
    // The return readers' settings: 0 or 1, a number or a text.
    const auto leitura = [&](const char* chave, const QString& valor) {
        const QLatin1StringView k(chave);
        // A lambda, so the value is judged only once a key that needs 0 or 1 has matched; a text
        // setting never passes through this check.
        const auto sim = [&] {
            if (valor != u"0" && valor != u"1")
                throw recusar(chave, QStringLiteral("não é 0 nem 1: \"%1\"").arg(valor));
            return valor == u"1";
        };
        const auto numero = [&] {
            bool ok = false;
            const int n = valor.toInt(&ok);
            if (!ok) throw recusar(chave, QStringLiteral("não é um número: \"%1\"").arg(valor));
            return n;
        };
        // The result tells whether the key belongs to the readers; false lets the loop below
        // report it as unknown.
        if (k == "retorno400.tolerante")
            fpLeitura400.tolerante = sim();
        else if (k == "retorno400.valores_tolerantes")
            fpLeitura400.valoresTolerantes = sim();
        else if (k == "retorno400.codigo_desconhecido")
            fpLeitura400.codigoDesconhecido = sim();
        else if (k == "retorno400.tipos_detalhe")
            fpLeitura400.tiposDetalhe = valor;
        else if (k == "retorno400.tamanho_nosso_numero")
            fpLeitura400.tamanhoNossoNumero = numero();
        else if (k == "retorno240.segmentos_u")
            fpLeitura240.segmentosU = valor;
        else if (k == "retorno240.motivo_zero_conta")
            fpLeitura240.motivoZeroConta = sim();
        else if (k == "retorno240.tamanho_nosso_numero")
            fpLeitura240.tamanhoNossoNumero = numero();
        else if (k == "retorno240.largura_t")
            fpLeitura240.larguraT = numero();
        else
            return false;
        return true;
    };
    for (const std::vector<const char*>& l : linhas) {
        // A row with a key alone counts as an empty value: a text field is emptied, while a
        // numeric field refuses it.
        const QString valor = l.size() > 1 ? QString::fromUtf8(l[1]) : QString();
        const auto mesma = [&l](const auto& par) { return qstrcmp(par.first, l[0]) == 0; };
        if (const auto n = std::ranges::find_if(numeros, mesma); n != std::end(numeros)) {
            bool numero = false;
            this->*(n->second) = valor.toInt(&numero);
            if (!numero) throw recusar(l[0], QStringLiteral("não é um número: \"%1\"").arg(valor));
        } else if (const auto t = std::ranges::find_if(textos, mesma); t != std::end(textos)) {
            this->*(t->second) = valor;
        } else if (qstrcmp(l[0], "variantes") == 0) {
            // Cleared first, so the row replaces the default set instead of adding to it.
            // "remessa240 retorno240" leaves just those two flags, and an empty value leaves none.
            fpVariantesCNAB = 0;
            for (const QString& nome : valor.split(u' ', Qt::SkipEmptyParts)) {
                const auto v = std::ranges::find_if(
                    variantes, [&](const auto& par) { return nome == QLatin1StringView(par.first); });
                if (v == std::end(variantes))
                    throw recusar(l[0], QStringLiteral("variante desconhecida: \"%1\"").arg(nome));
                fpVariantesCNAB |= v->second;
            }
        } else if (qstrcmp(l[0], "maiusculas") == 0 || qstrcmp(l[0], "cabecalho.maiusculas") == 0) {
            // the CNAB 400 header and trailer's capitals, or those of a folder's own CNAB 240 headers
            const std::pair<const char16_t*, TMaiusculas> formas[] = {{u"nenhuma", TMaiusculas::Nenhuma},
                                                                      {u"todas", TMaiusculas::Todas},
                                                                      {u"az", TMaiusculas::AZ},
                                                                      {u"ascii", TMaiusculas::Ascii}};
            // Both keys share the same four words; the key then decides which of the two fields
            // takes the result. An empty value matches none and is refused.
            const auto f = std::ranges::find_if(formas, [&](const auto& par) { return valor == par.first; });
            if (f == std::end(formas))
                throw recusar(l[0], QStringLiteral("maiúsculas desconhecidas: \"%1\"").arg(valor));
            (qstrcmp(l[0], "maiusculas") == 0 ? fpMaiusculas400 : fpMaiusculas240) = f->second;
        } else if (qstrcmp(l[0], "inscricao.cedente") == 0) {
            // One character per code, so the length is the count. The characters themselves are
            // not checked.
            if (valor.size() != 4)
                throw recusar(l[0], QStringLiteral("não são quatro códigos: \"%1\"").arg(valor));
            fpInscricaoCedente = valor;
        } else if (qstrcmp(l[0], "ocorrencia.codigo") == 0) {
            // Three states matter to TipoOcorrenciaToCod: unset takes the table's answer, empty
            // writes no code, and other text is used as the code. "nenhum" is how a row asks for
            // the empty one, so it must not be turned into unset.
            fpOcorrenciaCodigo = valor == u"nenhum" ? QString() : valor;
        } else if (qstrcmp(l[0], "ocorrencia.outra") == 0) {
            fpOcorrenciaOutra = TextosDados::TColuna(l.size() > 1 ? l[1] : "");
        } else if (!leitura(l[0], valor)) {
            // A misspelt key stops the construction here instead of silently leaving a default in
            // place.
            throw recusar(l[0], QStringLiteral("chave desconhecida"));
        }
    }
}

TVizeBancoClass::~TVizeBancoClass() = default;

// Needs an owner bank with a boleto, since both pointers are dereferenced untested. TabelaDaPasta
// tests them before it calls this.
TVizeBoleto& TVizeBancoClass::VIZeBoleto() const {
    return *fpAOwner->VIZeBoleto();
}

TVizeCedente& TVizeBancoClass::Cedente() const {
    return VIZeBoleto().Cedente();
}

// The bank name replaces "%1" where the text has it. The test comes first because QString::arg
// warns when the text holds no marker, and a place written in full is legitimate.
QString TVizeBancoClass::GetLocalPagamento() {
    const QString texto =
        fpLocalPagamento.isEmpty() ? u"Pagar preferencialmente nas agencias do %1"_s : fpLocalPagamento;
    return texto.contains(u"%1") ? texto.arg(fpNome) : texto;
}

// Expects the 43 digits without the check digit. Results of 0, 10 or more become "1", so the
// answer is one digit and never zero: 7 gives "7", 10 gives "1".
QString TVizeBancoClass::DigitoGeralCodigoBarras(const QString& CodigoBarras) {
    fpModulo.CalculoPadrao();
    fpModulo.Documento = CodigoBarras;
    fpModulo.Calcular();
    const int digito = fpModulo.DigitoFinal;
    return (digito == 0 || digito >= 10) ? QStringLiteral("1") : QString::number(digito);
}

QString TVizeBancoClass::FatorVencimentoCodigoBarras(const QDate& DataVencimento) {
    // No due date is written as four zeros, which keeps the field's width.
    if (!DataVencimento.isValid()) return QStringLiteral("0000");
    // The factor counts from 2000-07-03 (1000) and restarts at 1000 every 9000 days,
    // first on 2025-02-22.
    const qint64 dias = QDate(2000, 7, 3).daysTo(DataVencimento);
    // 2025-02-21 is day 8999 and gives 9999; 2025-02-22 is day 9000, leaves 0 and gives 1000
    // again.
    const qint64 resto = dias % 9000; // keeps the sign of dias
    // A date shortly before the base falls below 1000, as 2000-07-02 gives 0999; the clamp keeps a
    // negative remainder from writing a minus sign.
    return CampoZ(qMax<qint64>(0, resto + 1000), 4);
}

// The width comes from the caller but the decimals from the layout, so a "mora.casas" row changes
// the figures written here.
QString TVizeBancoClass::FormatarValorMoraJuros(int Tamanho, TVizeTitulo* ATitulo) {
    return CampoValor(ATitulo->ValorMoraJuros, Tamanho, fpCasasDecimaisMoraJuros);
}

// The document whose digit CalcularDigitoVerificador works out. The parts are joined without
// padding: "09" and "123" give "09123".
QString TVizeBancoClass::ComporBaseNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira() + ATitulo->NossoNumero();
}

QString TVizeBancoClass::DigitoFinalModulo() {
    return QString::number(fpModulo.DigitoFinal);
}

// An empty field suits only a layout with bank number 0; with another number MontarCodigoBarras
// throws unless this supplies 25 digits.
QString TVizeBancoClass::DefineCampoLivreCodigoBarras(TVizeTitulo*) {
    return {};
}

// This check and the four after it refuse only an empty text; the form of the value is not looked
// at.
void TVizeBancoClass::EhObrigatorioAgencia() {
    if (Cedente().Agencia().isEmpty()) throw EVizeBoleto(QStringLiteral("Agência não informada"));
}

void TVizeBancoClass::EhObrigatorioAgenciaDV() {
    if (Cedente().AgenciaDigito.isEmpty())
        throw EVizeBoleto(QStringLiteral("Dígito da agência não informado"));
}

void TVizeBancoClass::EhObrigatorioConta() {
    if (Cedente().Conta().isEmpty()) throw EVizeBoleto(QStringLiteral("Conta não informada"));
}

void TVizeBancoClass::EhObrigatorioContaDV() {
    if (Cedente().ContaDigito.isEmpty()) throw EVizeBoleto(QStringLiteral("Dígito da conta não informado"));
}

void TVizeBancoClass::EhObrigatorioNomeBeneficiario() {
    if (Cedente().Nome.isEmpty()) throw EVizeBoleto(QStringLiteral("Nome do cedente não informado"));
}

// The order matters: CalculoPadrao first wipes what an earlier calculation left in fpModulo, such
// as the modulo 10 settings of MontarLinhaDigitavel, and then the layout's multipliers go on top.
// A multiplier of 0 means that the standard one stays.
QString TVizeBancoClass::CalcularDigitoVerificador(TVizeTitulo* ATitulo) {
    fpModulo.CalculoPadrao();
    if (fpModuloMultiplicadorInicial > 0) fpModulo.MultiplicadorInicial = fpModuloMultiplicadorInicial;
    if (fpModuloMultiplicadorFinal > 0) fpModulo.MultiplicadorFinal = fpModuloMultiplicadorFinal;
    if (fpModuloMultiplicadorAtual > 0) fpModulo.MultiplicadorAtual = fpModuloMultiplicadorAtual;
    fpModulo.Documento = ComporBaseNossoNumero(ATitulo);
    fpModulo.Calcular();
    return DigitoFinalModulo();
}

// The question goes out to the bank and comes back to this layout's setting, so a length written
// through the bank counts here as well.
int TVizeBancoClass::CalcularTamMaximoNossoNumero(const QString&, const QString&, const QString&) {
    return fpAOwner->TamanhoMaximoNossoNum();
}

// The enum's order is part of the file format: moving or inserting a value would change the codes
// written. A value outside the range gives "0".
QString TVizeBancoClass::TipoDescontoToString(TVizeTipoDesconto AValue) {
    if (AValue < tdNaoConcederDesconto || AValue > tdCancelamentoDesconto) return QStringLiteral("0");
    return QString::number(int(AValue)); // the codes follow the ordinals, 0 to 7
}

QString TVizeBancoClass::TabelaDaPasta(QStringView familia) const {
    return TabelaDaPasta(fpPasta, familia);
}
// Returns the table's name, or an empty text that callers read as "no such table". Under c240, a
// family "Motivos" is sought first as "Motivos.240" and then as plain "Motivos".
QString TVizeBancoClass::TabelaDaPasta(const QString& pasta, QStringView familia) const {
    if (pasta.isEmpty()) return {};
    // The layout can be asked before it has a boleto; then only the plain family name is tried.
    if (fpAOwner && fpAOwner->VIZeBoleto()) {
        const QString doLayout =
            familia.toString() + (VIZeBoleto().LayoutRemessa == c240 ? u".240"_s : u".400"_s);
        if (TextosDados::Declarada(pasta, doLayout)) return doLayout;
    }
    return TextosDados::Declarada(pasta, familia) ? familia.toString() : QString();
}

// Joins prefix, dot and name before the layout suffix is tried: prefix P and "Tipos" look for
// "P.Tipos.240", then "P.Tipos".
QString TVizeBancoClass::NomeTabelaOcorrencias(QStringView nome) const {
    return TabelaDaPasta(PastaOcorrencias(), PrefixoOcorrencias().append(u'.').append(nome));
}
// Null means that no such table is declared, and the callers test for it. The table belongs to
// TextosDados, so the pointer is not to be deleted.
const TTabelaOcorrencias* TVizeBancoClass::TabelaOcorrencias() const {
    const QString tabela = NomeTabelaOcorrencias(u"Tipos");
    return tabela.isEmpty()
               ? nullptr
               : &TextosDados::OcorrenciasDosCodigos(PastaOcorrencias(), tabela, fpOcorrenciaOutra);
}
// Tries the command's text, then the text of the type's own code, then, as the layout is set, the
// type's first row or the fallback code. OcorrenciaSemTexto() stands in when these yield nothing;
// without a table the answer is simply empty.
QString TVizeBancoClass::TipoOcorrenciaToDescricao(TVizeTipoOcorrencia TipoOcorrencia) {
    // A type the remittance writes is told by its command's text, where the layout words them.
    if (const QString comandos = NomeTabelaOcorrencias(u"Comandos"); !comandos.isEmpty())
        if (const char* comando = TextosDados::TextoDoCodigo(PastaOcorrencias(), comandos,
                                                             TipoOcorrenciaToCodRemessa(TipoOcorrencia)))
            return QString::fromUtf8(comando);
    const TTabelaOcorrencias* tabela = TabelaOcorrencias();
    if (!tabela) return {};
    QString texto;
    // A listed type has a code of its own, so TipoOcorrenciaToCod cannot reach its throw here.
    if (tabela->ListaTipo(TipoOcorrencia)) {
        texto = tabela->TextoDoCodigo(TipoOcorrenciaToCod(TipoOcorrencia).toInt());
    } else if (TiposPelaPrimeiraLinha()) {
        const auto* linha =
            TextosDados::LinhaDoTipo(PastaOcorrencias(), NomeTabelaOcorrencias(u"Tipos"), TipoOcorrencia);
        // Adding the comparison moves the pointer past a leading '~': "~Baixa" reads as "Baixa",
        // while "Baixa" stays whole. A row with fewer than three cells has no text.
        if (linha && linha->size() > 2) texto = QString::fromUtf8((*linha)[2] + ((*linha)[2][0] == '~'));
    } else if (OcorrenciaSemCodigo().isEmpty()) {
        // A type without a code of its own takes the fallback code's text only where that code
        // reads as the type: elsewhere the text tells another occurrence ("02-Entrada Confirmada").
        const QString codigo = fpOcorrenciaCodigo ? *fpOcorrenciaCodigo : tabela->Codigo(TipoOcorrencia);
        // Translates the code back to a type, and uses its text only if the same type returns.
        if (!codigo.isEmpty() && tabela->Tipo(codigo.toInt()) == TipoOcorrencia)
            texto = tabela->TextoDoCodigo(codigo.toInt());
    }
    return texto.isEmpty() ? OcorrenciaSemTexto() : texto;
}
// With a table this is a plain lookup. Otherwise the code is turned into a type and back: if 99
// reads as a type whose code is "01", the way back gives 1 and 99 counts as unknown.
bool TVizeBancoClass::CodOcorrenciaConhecido(int CodOcorrencia) {
    if (const TTabelaOcorrencias* tabela = TabelaOcorrencias()) return tabela->ConheceCodigo(CodOcorrencia);
    // A class of its own code tables: known where its kind's code is the code read.
    try {
        bool numero = false;
        const int volta = TipoOcorrenciaToCod(CodOcorrenciaToTipo(CodOcorrencia)).toInt(&numero);
        // An empty or non-numeric code cannot be compared with the number read, so the code counts
        // as known.
        return !numero || volta == CodOcorrencia;
    } catch (const qelt::Exception&) {
        return true; // a kind the layout writes no code for: its reader's own word stands
    }
}
// Return readers can record type and unknown code together here. The clear in the known case
// matters when the same titulo is filled twice, or the earlier code would remain. An unknown 7 is
// kept as "07".
void TVizeBancoClass::DefinirOcorrenciaRetorno(TVizeTitulo& titulo, int CodOcorrencia,
                                               TVizeTipoOcorrencia tipo) {
    titulo.OcorrenciaOriginal.Tipo = tipo;
    if (CodOcorrenciaConhecido(CodOcorrencia))
        titulo.OcorrenciaOriginal.CodigoDesconhecido.clear();
    else
        titulo.OcorrenciaOriginal.CodigoDesconhecido = CampoZ(CodOcorrencia, 2);
}
// Without a table the answer is toRemessaRegistrar, which cannot be told apart from a real match.
TVizeTipoOcorrencia TVizeBancoClass::CodOcorrenciaToTipo(int CodOcorrencia) {
    const TTabelaOcorrencias* tabela = TabelaOcorrencias();
    return tabela ? tabela->Tipo(CodOcorrencia) : toRemessaRegistrar;
}
// A listed type gets its own code. For the others, a text from OcorrenciaSemCodigo() makes this
// throw; if there is none, the fixed fpOcorrenciaCodigo is used, even when empty, and only then
// the table's own answer.
QString TVizeBancoClass::TipoOcorrenciaToCod(TVizeTipoOcorrencia TipoOcorrencia) {
    const TTabelaOcorrencias* tabela = TabelaOcorrencias();
    if (!tabela) return {};
    if (tabela->ListaTipo(TipoOcorrencia)) return tabela->Codigo(TipoOcorrencia);
    if (const QString erro = OcorrenciaSemCodigo(); !erro.isEmpty()) throw qelt::Exception(erro);
    return fpOcorrenciaCodigo ? *fpOcorrenciaCodigo : tabela->Codigo(TipoOcorrencia);
}
// Looks in the ".Extra" table first, so its wording beats the main one, and then in the main
// table. If both lack the reason, a general "other reasons" text is made, or nothing where the
// layout does not want one.
QString TVizeBancoClass::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia, int CodMotivo) {
    const QString familia = TabelaMotivos();
    const QString tabela = TabelaDaPasta(familia);
    if (tabela.isEmpty()) return {};
    if (const QString extra = TabelaDaPasta(familia + u".Extra"_s); !extra.isEmpty()) {
        const QString texto = TextosDados::Motivos(fpPasta, extra).Texto(TipoOcorrencia, CodMotivo);
        if (!texto.isEmpty()) return texto;
    }
    const TTabelaMotivos& motivos = TextosDados::Motivos(fpPasta, tabela);
    QString texto = motivos.Texto(TipoOcorrencia, CodMotivo);
    if (!texto.isEmpty()) return texto;
    // Tells a type that has reasons in the table, but not this one, from a type the table does not
    // deal with.
    const bool trata = motivos.Trata(TipoOcorrencia);
    const QString outros = TabelaDaPasta(familia + u".Outros"_s);
    int digitos = fpDigitosMotivo;
    if (outros.isEmpty()) {
        if (!fpMotivoTodos && !trata) return {};
        texto = u"%1 - Outros Motivos"_s;
    } else {
        const QString nome = TipoOcorrenciaNome(TipoOcorrencia);
        const auto& linhas = TextosDados::Linhas(fpPasta, outros);
        // The first fitting row wins, so rows naming a type must stand before "tratados", "demais"
        // and "*", or they are never reached.
        const auto linha = std::ranges::find_if(linhas, [&](const std::vector<const char*>& l) {
            const QLatin1StringView chave(l[0]);
            return chave == nome || chave == "*"_L1 || chave == (trata ? "tratados"_L1 : "demais"_L1);
        });
        if (linha == linhas.end()) return {};
        texto = QString::fromUtf8((*linha)[1]);
        // A third cell replaces the layout's digit count for this row alone.
        if (linha->size() > 2) digitos = TextosDados::TColuna((*linha)[2]);
    }
    return texto.replace(u"%1"_s, CampoZ(CodMotivo, digitos));
}
// Works in two steps: the ".Texto" table gives the name of the reason table for the type, and that
// table gives the text. The answer is empty if either name is missing.
QString TVizeBancoClass::CodMotivoRejeicaoToDescricao(TVizeTipoOcorrencia TipoOcorrencia,
                                                      const QString& CodMotivo) {
    const QString tipos = TabelaDaPasta(TabelaMotivos() + u".Texto"_s);
    if (tipos.isEmpty()) return {};
    const QString tabela = TextosDados::CodigoDoTipo(fpPasta, tipos, TipoOcorrencia, {});
    if (tabela.isEmpty()) return {};
    bool numero = false;
    const int valor = MotivosComoNumeros() ? CodMotivo.toInt(&numero) : 0;
    // Where reasons are numbers, "5" becomes "05" with two digits, so both spellings find the same
    // row. A code such as "A1" fails the conversion and is looked up as it stands.
    const QString codigo = numero ? CampoZ(valor, fpDigitosMotivo) : CodMotivo;
    // A name with a colon borrows another folder's table: "x:Motivos" reads Motivos in folder x.
    // The name is taken literally, without trying the 240 or 400 suffix.
    const char* texto = tabela.contains(u':') ? TextosDados::TextoDoCodigo(tabela.section(u':', 0, 0),
                                                                           tabela.section(u':', 1), codigo)
                                              : TextosDados::TextoDoCodigo(fpPasta, tabela, codigo);
    // A row with an empty text is handled like a missing one. The description goes in last, so a
    // "%1" inside it is left alone.
    if (texto && *texto)
        return QString(fpMotivoTexto).replace(u"%1"_s, codigo).replace(u"%2"_s, QString::fromUtf8(texto));
    // Pads codes that are not numbers too: with two digits "A" becomes "0A".
    const QString outros = MotivosComoNumeros() ? PadLeft(codigo, fpDigitosMotivo, u'0') : codigo;
    return QString(fpMotivoTextoOutros).replace(u"%1"_s, outros);
}
// The base layout knows no complement data, so this and the next method answer with an empty text.
QString TVizeBancoClass::CompOcorrenciaOutrosDadosToDescricao(TVizeComplementoOcorrenciaOutrosDados) {
    return {};
}
QString TVizeBancoClass::CompOcorrenciaOutrosDadosToCodigo(TVizeComplementoOcorrenciaOutrosDados) {
    return {};
}
// Uses the remittance table of the layout's own folder, not the occurrence folder that
// CodOcorrenciaToTipo asks. toRemessaRegistrar is the answer without a table and the fallback
// handed to the lookup.
TVizeTipoOcorrencia TVizeBancoClass::CodOcorrenciaToTipoRemessa(int CodOcorrencia) {
    const QString tabela = TabelaDaPasta(u"Remessa.Tipos");
    return tabela.isEmpty() ? toRemessaRegistrar
                            : TextosDados::TipoDoCodigo(fpPasta, tabela, CodOcorrencia, toRemessaRegistrar);
}
// "01" serves both as the answer without a table and as the fallback handed to the lookup, so a
// missing row raises no error.
QString TVizeBancoClass::TipoOcorrenciaToCodRemessa(TVizeTipoOcorrencia TipoOcorrencia) {
    const QString tabela = TabelaDaPasta(u"Remessa.Codigos");
    return tabela.isEmpty() ? u"01"_s : TextosDados::CodigoDoTipo(fpPasta, tabela, TipoOcorrencia, u"01");
}

// The general check digit covers the other 43 digits, so it is worked out last and then inserted
// as the fifth.
QString TVizeBancoClass::MontarCodigoBarras(TVizeTitulo* ATitulo) {
    const QString campoLivre = DefineCampoLivreCodigoBarras(ATitulo);
    // The plain base (no bank) has no free field; a bank's has 25 digits or the code is refused.
    if (fpNumero != 0 && (campoLivre.size() != 25 || OnlyNumber(campoLivre).size() != 25))
        throw EVizeBoleto(QStringLiteral("%1: campo livre do código de barras deve ter 25 dígitos: %2")
                              .arg(fpNome, campoLivre));
    // 3 bank digits, the 9, 4 of due factor, 10 of amount and 25 of free field make 43.
    const QString codigo = CampoZ(fpNumero, 3) + u'9' + FatorVencimentoCodigoBarras(ATitulo->Vencimento()) +
                           CampoValor(ATitulo->ValorDocumento(), 10) + campoLivre;
    const QString digito = DigitoGeralCodigoBarras(codigo);
    // Four digits stay in front, so the result has 44 and MontarLinhaDigitavel finds the check
    // digit at position 5.
    return codigo.left(4) + digito + codigo.mid(4);
}

QString TVizeBancoClass::MontarCampoNossoNumero(TVizeTitulo* ATitulo) {
    return ATitulo->NossoNumero();
}

QString TVizeBancoClass::MontarLinhaDigitavel(const QString& CodigoBarras, TVizeTitulo*) {
    // Sets every parameter by hand because fpModulo may still hold those of a bar code
    // calculation. They stay in place afterwards, which is why the other calculations start with
    // CalculoPadrao.
    fpModulo.FormulaDigito = frModulo10;
    fpModulo.MultiplicadorInicial = 1;
    fpModulo.MultiplicadorFinal = 2;
    fpModulo.MultiplicadorAtual = 2;
    // Relies on the settings above and changes only the document, so each of the three fields gets
    // a digit of its own.
    auto comDigito = [this](const QString& campo) {
        fpModulo.Documento = campo;
        fpModulo.Calcular();
        return campo + QString::number(fpModulo.DigitoFinal);
    };
    // Copy counts from 1. The first field takes the bank and the first five free field digits,
    // positions 20 to 24; the next two fields take ten digits each, up to position 44.
    const QString campo1 = comDigito(Copy(CodigoBarras, 1, 3) + u'9' + Copy(CodigoBarras, 20, 5));
    const QString campo2 = comDigito(Copy(CodigoBarras, 25, 10));
    const QString campo3 = comDigito(Copy(CodigoBarras, 35, 10));
    // The general check digit stands alone, and the last field, factor and amount, follows without
    // a digit of its own.
    const QString campo4 = Copy(CodigoBarras, 5, 1);
    const QString campo5 = Copy(CodigoBarras, 6, 14);
    // The fields hold 10, 11, 11, 1 and 14 digits, 47 in all, and each of the first three has a
    // dot after its fifth digit.
    return campo1.left(5) + u'.' + campo1.mid(5) + u' ' + campo2.left(5) + u'.' + campo2.mid(5) + u' ' +
           campo3.left(5) + u'.' + campo3.mid(5) + u' ' + campo4 + u' ' + campo5;
}

// Agency 1234 with digit 5 and account 67890 with digit 1 give "1234-5/67890-1". The separators
// are written even when a digit is empty.
QString TVizeBancoClass::MontarCampoCodigoCedente(TVizeTitulo*) {
    const TVizeCedente& c = Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito + u'/' + c.Conta() + u'-' + c.ContaDigito;
}

QString TVizeBancoClass::MontarCampoCarteira(TVizeTitulo* ATitulo) {
    return ATitulo->Carteira();
}

// Monthly kinds and the codes "2" and "B" return ValorMoraJuros untouched. Otherwise it is taken
// as a percentage of the document's value: 2 on 150.00 gives 3.00.
double TVizeBancoClass::CalcularPadraoJuros(TVizeTitulo* ATitulo) {
    const bool mensal = ATitulo->CodigoMoraJuros == cjTaxaMensal || ATitulo->CodigoMoraJuros == cjValorMensal;
    if (mensal || ATitulo->CodigoMora() == u"2" || ATitulo->CodigoMora() == u"B")
        return ATitulo->ValorMoraJuros;
    return RoundABNT(ATitulo->ValorMoraJuros / 100.0 * ATitulo->ValorDocumento(), 2);
}

// With MultaValorFixo set, 2.5 comes back as 250; without it, as 2.5.
double TVizeBancoClass::CalcularPadraoMulta(TVizeTitulo* ATitulo) {
    return ATitulo->MultaValorFixo ? ATitulo->PercentualMulta * 100 : ATitulo->PercentualMulta;
}

// A name the user gave is returned without looking whether the file exists. Otherwise the first
// free name of the day is sought; with one digit, 5 March runs from cb05031.rem to cb05039.rem.
QString TVizeBancoClass::CalcularNomeArquivoRemessa() {
    const TVizeBoleto& boleto = VIZeBoleto();
    const QString pasta = boleto.DirArqRemessa;
    // Without a folder the bare name is used, so both the search and the result are relative to
    // the working directory.
    auto caminho = [&pasta](const QString& nome) {
        return pasta.isEmpty() ? nome : QDir(pasta).filePath(nome);
    };
    if (!boleto.NomeArqRemessa.isEmpty()) return caminho(boleto.NomeArqRemessa);
    const QString base = u"cb"_s + FormatarData(AgoraBoleto().date(), QStringLiteral("ddmm"));
    // Ten to the power of the digit count, so numbers run from 1 to limite - 1. Zero digits leave
    // limite at 1: no name is tried and the throw below follows.
    qint64 limite = 1;
    for (int i = 0; i < FDigitosSequencialArquivoRemessa; ++i)
        limite *= 10;
    for (qint64 n = 1; n < limite; ++n) {
        const QString candidato = caminho(base + CampoZ(n, FDigitosSequencialArquivoRemessa) + u".rem"_s);
        // The file is not created here, so the same name comes back until the caller has written
        // it.
        if (!QFileInfo::exists(candidato)) return candidato;
    }
    // Every number of the day taken: a remittance already written is never replaced.
    throw EVizeBoleto(
        QStringLiteral("Todos os nomes de arquivo de remessa do dia (%1*.rem) já existem na pasta "
                       "\"%2\". Mova ou renomeie os arquivos já enviados, ou informe o nome do arquivo.")
            .arg(base, pasta.isEmpty() ? QStringLiteral(".") : pasta));
}

} // namespace qelt::collection
