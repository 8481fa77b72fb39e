#pragma once
#include "fiscal/core/certificados/DFeSSLTipos.h"
#include "platform/os/RelogioLoja.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstdint>

// Plain functions shared by every fiscal-document kind: the 44-digit access key, the
// random numeric code it carries, check-digit validators of the codes the layouts
// hold, small formatters, the XML helpers used around signing and the IBGE city
// lookups. Validators never throw; ObterURIDoElemento and, when asked to,
// BuscarMunicipioPorCodigo throw EVizeDFeException.
namespace qelt::fiscal {

// Access key. Positions: cUF 2, YYMM 4, CNPJ/CPF 14, model 2, series 3, number 9,
// issue mode 1, code 8 (or site digit 1 and code 7), check digit 1.
// nSiteAutoriz is -1 for kinds without it; a code of 0 or -1 is drawn.
QString GerarChaveAcesso(int cUF, const QDateTime& dataEmissao, const QString& CNPJCPF, int serie,
                         int nSiteAutoriz, int modelo, int codigo, int tpEmis, int numero);
bool CalcularDigitoChave(const QString& texto, int& digito); // texto: exactly 43 digits
bool ValidarChave(const QString& chave);                     // punctuation allowed
bool DigitoChaveConfere(const QString& chave);               // the same check
QString ExtrairModeloChaveAcesso(const QString& chave);      // positions 21-22 as written
int ExtrairUFChaveAcesso(const QString& chave);
int ExtrairSerieChaveAcesso(const QString& chave);
int ExtrairTipoEmissaoChaveAcesso(const QString& chave);
int ExtrairCodigoChaveAcesso(const QString& chave);
int ExtrairDigitoChaveAcesso(const QString& chave);
QString ExtrairCNPJCPFChaveAcesso(const QString& chave);
QString ChaveAcessoLegivel(const QString& chave); // groups of four digits

// Numeric code (cNF): random, never the document number nor an easily guessed code.
int GerarCodigoNumerico(int numero, int digitos = 8);
bool ValidarCodigoNumerico(int codigo, int numero, int digitos = 8);

// Validators.
bool ValidarCodigoUF(int codigo);
bool ValidarUF(const QString& uf); // case-sensitive; EX is abroad
bool ValidarAAMM(const QString& aamm);
bool ValidarCNPJ(const QString& cnpj);
bool ValidarCPF(const QString& cpf);
bool ValidarCNPJouCPF(const QString& documento);
bool ValidarIE(const QString& ie, const QString& uf);
bool ValidarGTIN(const QString& gtin);
bool ValidarPrefixoGTIN(const QString& gtin);
// 1 when in the country table; otherwise 0 when the check digit is right, -1 when
// wrong. Callers accept only 1.
std::int16_t ValidarCodigoPais(int codigo);
bool ValidarCodigoMunicipio(int codigo);
bool ValidarSUFRAMA(const QString& suframa);
bool ValidarNumeroRE(const QString& numero, const QDate& hoje = os::RelogioDoProcesso().Hoje());
bool ValidarNumeroDrawback(const QString& numero, const QDate& hoje = os::RelogioDoProcesso().Hoje());
bool ValidarNumeroRECOPI(const QString& numero);
bool ValidarNVE(const QString& nve);
bool ValidarListaServicos(int codigo);
bool ValidarModeloNFReferenciada(int modelo, double versao);

// Formatters.
QString FormatarNumeroNF(const QString& numero); // 000.001.234
QString InteiroComZeros(std::int64_t valor, int largura);
QString AjustarNumeroLogradouro(bool ajustar, const QString& numero);
bool EhNumerico(const QString& texto);

// XML helpers.
bool XmlEstaAssinado(const QString& xml);
QString ObterURIDoElemento(const QString& xml, const QString& docElement, const QString& IdAttr = {});
QString MontarModeloAssinatura(const QString& URI, bool comX509Data, const QString& atributosSignature,
                               const QString& atributosSignatureValue, TSSLDgst digest);
QString IncluirNameSpace(const QString& xml, const QString& tag, const QString& nameSpace);
QString CalcularHashCSRT(const QString& CSRT, const QString& chave);

// IBGE city lookups through the shared table (the shipped one plus the optional
// "VIZeIBGE.txt" of the cache folder, or of the program's folder when none is given).
void BuscarMunicipioPorCodigo(int codigo, QString& uf, const QString& dirCache, QString& nome,
                              bool gerarExcecao = false);
int BuscarCodigoMunicipio(const QString& nome, const QString& uf, const QString& dirCache = {});

} // namespace qelt::fiscal
