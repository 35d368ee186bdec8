-- The study-record database: the schema of oprecord.mdb and of its template
-- dat/tmdb/0001.dat. Date-times are TEXT "YYYY-MM-DD hh:mm:ss" (local time);
-- "integer seconds" columns hold seconds since 1970 truncated to 32 bits.
-- No unique keys: the program's statements identify one row per user and item
-- themselves, and duplicates, should any appear, are updated together.

-- Current study state (tb_st_): one row per user and item.
CREATE TABLE tb_st_tm (
    f_userid TEXT,
    f_kmid INTEGER,
    f_zjid INTEGER,
    f_zsdid INTEGER,
    f_id INTEGER,
    f_status INTEGER
);
CREATE INDEX ix_st_tm ON tb_st_tm (f_userid, f_kmid, f_id);

CREATE TABLE tb_st_test (
    f_userid TEXT,
    f_kmid INTEGER,
    f_id INTEGER,
    f_lastchange INTEGER,
    f_timeused INTEGER,
    f_score INTEGER
);
CREATE INDEX ix_st_test ON tb_st_test (f_userid, f_kmid, f_id);

CREATE TABLE tb_st_video (
    f_userid TEXT,
    f_kmid INTEGER,
    f_zjid INTEGER,
    f_zsdid INTEGER,
    f_filename TEXT,
    f_lastchange INTEGER,
    f_timeused INTEGER,
    f_startpos INTEGER,
    f_endpos INTEGER,
    f_status INTEGER
);
CREATE INDEX ix_st_video ON tb_st_video (f_filename);

CREATE TABLE tb_st_tmmethod (
    f_userid TEXT,
    f_kmid INTEGER,
    f_id INTEGER,
    f_fmindex INTEGER,
    f_method INTEGER
);
CREATE INDEX ix_st_tmmethod ON tb_st_tmmethod (f_id);

-- Operation log (tb_op_): one row per event, never updated.
CREATE TABLE tb_op_tm (
    f_userid TEXT,
    f_sessionid TEXT,
    f_opid TEXT,
    f_kmid INTEGER,
    f_zjid INTEGER,
    f_zsdid INTEGER,
    f_id INTEGER,
    f_start TEXT,
    f_end TEXT,
    f_jifen INTEGER,
    f_result INTEGER
);

CREATE TABLE tb_op_tm_detail (
    f_userid TEXT,
    f_sessionid TEXT,
    f_opid TEXT,
    f_id INTEGER,
    f_fmindex INTEGER,
    f_method INTEGER
);

CREATE TABLE tb_op_test (
    f_sessionid TEXT,
    f_opid TEXT,
    f_kmid INTEGER,
    f_userid TEXT,
    f_id INTEGER,
    f_start TEXT,
    f_end TEXT,
    f_score INTEGER,
    f_jifen INTEGER
);

CREATE TABLE tb_op_video (
    f_userid TEXT,
    f_sessionid TEXT,
    f_opid TEXT,
    f_kmid INTEGER,
    f_zjid INTEGER,
    f_zsdid INTEGER,
    f_filename TEXT,
    f_startpos INTEGER,
    f_endpos INTEGER,
    f_start TEXT,
    f_end TEXT,
    f_jifen INTEGER,
    f_result INTEGER,
    f_desc TEXT
);

CREATE TABLE tb_op_login (
    f_sessionid TEXT,
    f_kmid INTEGER,
    f_userid TEXT,
    f_start TEXT,
    f_end TEXT,
    f_jifen INTEGER
);

-- Service tables.
CREATE TABLE tb_rawdata (
    f_id INTEGER,
    f_data BLOB
);

CREATE TABLE tb_localversion (
    f_filename TEXT,
    f_path TEXT,
    f_version INTEGER
);

-- Random mock papers and their script-file twin.
CREATE TABLE tb_randomtest (
    f_kmid INTEGER,
    f_testid INTEGER,
    f_tmindex INTEGER,
    f_tmid INTEGER,
    f_jifen INTEGER
);

CREATE TABLE tb_test (
    f_kmid INTEGER,
    f_testid INTEGER,
    f_tmindex INTEGER,
    f_tmid INTEGER,
    f_jifen INTEGER
);

-- Kept for the shape of the file; nothing reads or writes them.
CREATE TABLE tb_image (
    f_id INTEGER,
    f_filename TEXT,
    f_image BLOB
);

CREATE TABLE tb_video (
    f_kmid INTEGER,
    f_zjid INTEGER,
    f_filename TEXT,
    f_length INTEGER,
    f_jifen INTEGER,
    f_desc TEXT
);

CREATE TABLE tb_videodata (
    f_filename TEXT,
    f_video BLOB
);
