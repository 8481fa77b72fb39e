# What the programs find beside them at run time.
# The Firebird configuration folder beside the programs: the system's Firebird files
# linked in, and a firebird.conf of ours in SuperClassic mode so that both programs and
# parallel tests can open one database file at the same time.
file(GLOB QELT_FB_CANDIDATES /usr/lib/*/firebird/3.0 /usr/lib/firebird/3.0 /usr/lib64/firebird/3.0)
list(GET QELT_FB_CANDIDATES 0 QELT_FB_SYSTEM_DIR)
set(QELT_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(QELT_FB_DIR ${QELT_BIN_DIR}/firebird)
file(MAKE_DIRECTORY ${QELT_FB_DIR})
foreach(item firebird.msg intl lib plugins plugins.conf UDF)
  if(EXISTS ${QELT_FB_SYSTEM_DIR}/${item})
    file(CREATE_LINK ${QELT_FB_SYSTEM_DIR}/${item} ${QELT_FB_DIR}/${item} SYMBOLIC)
  endif()
endforeach()
file(WRITE ${QELT_FB_DIR}/firebird.conf "ServerMode = SuperClassic\n")
# The programs load their report templates from Relatorio/ beside them.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Relatorio ${QELT_BIN_DIR}/Relatorio SYMBOLIC)
# ... and the published XSD packages from Schemas/: scripts/instalar_schemas.sh unpacks them
# into a cache outside the repository.
if(DEFINED ENV{QELT_SCHEMAS_DIR})
  set(QELT_SCHEMAS_PADRAO $ENV{QELT_SCHEMAS_DIR})
else()
  set(QELT_SCHEMAS_PADRAO $ENV{HOME}/.cache/qelt-schemas)
endif()
set(QELT_SCHEMAS_DIR ${QELT_SCHEMAS_PADRAO} CACHE PATH "Folder of the installed XSD packages")
if(NOT EXISTS ${QELT_SCHEMAS_DIR}/NFe)
  message(WARNING "XSD packages missing in ${QELT_SCHEMAS_DIR}: run scripts/setup.sh")
endif()
file(CREATE_LINK ${QELT_SCHEMAS_DIR} ${QELT_BIN_DIR}/Schemas SYMBOLIC)
# it will hold the installation passwords' hashes: readable by the program's user alone
configure_file(${PROJECT_SOURCE_DIR}/config/Instalacao.ini ${QELT_BIN_DIR}/Instalacao.ini COPYONLY
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE)
# the version the programs were built as, which the updater compares a package with; an
# update installed into this folder keeps its own
if(NOT EXISTS ${QELT_BIN_DIR}/versionLocal.ini)
  file(WRITE ${QELT_BIN_DIR}/versionLocal.ini "[version]\nnumber=${PROJECT_VERSION}\n")
endif()

# The template database of the tests, rebuilt when db/ changes; fixtures copy it.
file(GLOB QELT_DB_SCHEMA CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/db/schema/*.sql)
set(QELT_TEMPLATE_DB ${PROJECT_BINARY_DIR}/testdata/template.fdb)
add_custom_command(OUTPUT ${QELT_TEMPLATE_DB}
  COMMAND ${CMAKE_COMMAND} -E env FIREBIRD=${QELT_FB_DIR} ${PROJECT_SOURCE_DIR}/scripts/create-db.sh ${QELT_TEMPLATE_DB}
  DEPENDS ${QELT_DB_SCHEMA} ${PROJECT_SOURCE_DIR}/scripts/create-db.sh
  COMMENT "Creating the template database")
# The same database as an installation made before the program's upgrade has it.
set(QELT_ANTERIOR_DB ${PROJECT_BINARY_DIR}/testdata/anterior.fdb)
add_custom_command(OUTPUT ${QELT_ANTERIOR_DB}
  COMMAND ${CMAKE_COMMAND} -E env FIREBIRD=${QELT_FB_DIR} ${PROJECT_SOURCE_DIR}/scripts/create-db.sh ${QELT_ANTERIOR_DB} --anterior
  DEPENDS ${QELT_DB_SCHEMA} ${PROJECT_SOURCE_DIR}/scripts/create-db.sh
  COMMENT "Creating the database of an older installation")
# The demo database of `./run.sh --demo`, so a test can sell on it as a newcomer would.
file(GLOB QELT_DB_DEMO CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/db/demo/*.sql)
set(QELT_DEMO_DB ${PROJECT_BINARY_DIR}/testdata/demo/Dados/DEMO.FDB)
add_custom_command(OUTPUT ${QELT_DEMO_DB}
  COMMAND ${CMAKE_COMMAND} -E env FIREBIRD=${QELT_FB_DIR} ${PROJECT_SOURCE_DIR}/scripts/create-db.sh ${QELT_DEMO_DB} --demo
  DEPENDS ${QELT_DB_SCHEMA} ${QELT_DB_DEMO} ${PROJECT_SOURCE_DIR}/scripts/create-db.sh
  COMMENT "Creating the demo database")
# The databases earlier landings made (their schemas kept under tests/core/esquemas/), which the
# tests upgrade and compare with the template.
file(GLOB QELT_ESQUEMAS_ANTIGOS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/core/esquemas/*.sql.gz)
set(QELT_VERSOES_DB)
foreach(esquema ${QELT_ESQUEMAS_ANTIGOS})
  get_filename_component(nome ${esquema} NAME)
  string(REPLACE ".sql.gz" "" nome ${nome})
  set(alvo ${PROJECT_BINARY_DIR}/testdata/versoes/${nome}.fdb)
  add_custom_command(OUTPUT ${alvo}
    COMMAND ${CMAKE_COMMAND} -E env FIREBIRD=${QELT_FB_DIR} ${PROJECT_SOURCE_DIR}/scripts/create-db.sh ${alvo} --de ${esquema}
    DEPENDS ${esquema} ${PROJECT_SOURCE_DIR}/scripts/create-db.sh
    COMMENT "Creating the database of landing ${nome}")
  list(APPEND QELT_VERSOES_DB ${alvo})
endforeach()
add_custom_target(template_db ALL DEPENDS ${QELT_TEMPLATE_DB} ${QELT_ANTERIOR_DB} ${QELT_DEMO_DB} ${QELT_VERSOES_DB})
